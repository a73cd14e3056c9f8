/*
 * Registers the effect controller with reflection under its own name, exposing the play position
 * and the effect entries it inherits from its controller base.
 */
#include "toolkit/fx/FxController.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = FxController;
const auto registration = Engine::Reflect<Self>("FxController")
                              .Base<Controller<>>()
                              .Field<int>("positionPlay", &Self::positionPlay)
                              .Field<std::vector<FxContainer>>("resources", &Self::resources);
} // namespace
} // namespace Brambleton::Tools
