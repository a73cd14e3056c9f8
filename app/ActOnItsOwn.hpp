#pragma once
// An act started on its own (`--scene`) plays as it would from the menu: the progress is loaded first,
// as the start scene would, and the hand-over names the act's own story and act, so that its win is
// saved there.

#include "engine/scene/SceneManager.hpp"

#include <string>

namespace Brambleton::Nookfinder::App {

// Nothing but the progress for a scene that is not an act (the menu).
void StartActOnItsOwn(const std::string& scene, const Engine::SceneManager& scenes);

} // namespace Brambleton::Nookfinder::App
