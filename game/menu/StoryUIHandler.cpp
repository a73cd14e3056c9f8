/*
 * Registers the StoryUIHandler component with reflection; it adds no fields or methods.
 */
#include "game/menu/StoryUIHandler.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

void RegisterStoryUIHandler() {
    Engine::Reflect<StoryUIHandler>("StoryUIHandler").Base<Engine::Component>();
}

} // namespace Brambleton::Nookfinder
