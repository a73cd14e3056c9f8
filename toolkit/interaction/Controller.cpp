#include "toolkit/interaction/Controller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Mode = Controller<>::Mode;
const auto registration = Engine::Reflect<Controller<>>("Controller")
                              .Base<Engine::Component>()
                              .Field("playMode", &Controller<>::playMode);
const bool modeNames = Engine::RegisterEnum<Mode>(
    {{"Random", Mode::Random}, {"Loop", Mode::Loop}, {"All", Mode::All}, {"Position", Mode::Position}});
} // namespace
} // namespace Brambleton::Tools
