#include "game/menu/StoryUIHandler.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {
namespace {
const auto registration = Engine::Reflect<StoryUIHandler>("StoryUIHandler").Base<Engine::Component>();
} // namespace
} // namespace Brambleton::Nookfinder
