#pragma once
// Marks a story's object in the main menu.

#include "engine/scene/Component.hpp"

namespace Brambleton::Nookfinder {

class StoryUIHandler : public Engine::Component {};

} // namespace Brambleton::Nookfinder
