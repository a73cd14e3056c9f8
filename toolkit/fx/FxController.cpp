/*
 * Registers the effect controller for reflection; the class adds no members of its own, so both
 * fields are inherited.
 */
#include "toolkit/fx/FxController.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = FxController;
} // namespace

void RegisterFxController() {
    Engine::Reflect<Self>("FxController")
        .Base<Controller<>>()
        .Field<int>("positionPlay", &Self::positionPlay)
        .Field<std::vector<FxContainer>>("resources", &Self::resources);
}

} // namespace Brambleton::Tools
