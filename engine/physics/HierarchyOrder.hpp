#pragma once
// The order in which objects appear in the loaded scenes: scenes in load order (the persistent scene
// last), then depth first through each scene, parents before their children.

namespace Engine {

class GameObject;

// True when a comes before b in that order; false for the same object.
bool ComesBeforeInScenes(const GameObject& a, const GameObject& b);

} // namespace Engine
