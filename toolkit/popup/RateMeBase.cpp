#include "toolkit/popup/RateMeBase.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<RateMeBase>("RateMeBase")
                              .Base<MonoSingletonBase>()
                              .Method("RequestRateMe", &RateMeBase::RequestRateMe);
} // namespace

void RateMeBase::Start() {
    RegisterAs(typeid(RateMeBase));
}

} // namespace Brambleton::Tools
