#pragma once
// The hand-run hotspot tools of an act scene: gathering the hiding spots into the manager's lists by
// their names, and checking (and optionally straightening) their scale and rotation.

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/act/GameManager.hpp"

#include <array>
#include <vector>

namespace Engine {
class Scene;
class Transform;
} // namespace Engine

namespace Brambleton::Nookfinder {

// One kind of hiding spot: the object name the tools look for and the manager's list it belongs in.
struct HotspotKind {
    const char* objectName;
    const char* fieldName;
    std::vector<Engine::Ref<Engine::GameObject>> GameManager::*list;
};

// The six kinds, in the order of the manager's fields.
const std::array<HotspotKind, 6>& HotspotKinds();

// A hotspot that CheckHides found wrong, and in what.
struct HideFault {
    Engine::Ref<Engine::Transform> hotspot;
    bool scale = false;
    bool rotation = false;
};

// Replaces the six lists by the scene's objects that are active themselves and named as a hotspot kind.
void AutoFindHides(GameManager& manager, const Engine::Scene& scene);

// Logs an error for every active hotspot whose world scale is not ±1 or that is turned about x or y, and
// with autoCorrect straightens it; ends with "Inspection over". Returns the hotspots it found wrong.
std::vector<HideFault> CheckHides(const Engine::Scene& scene, bool autoCorrect);

} // namespace Brambleton::Nookfinder
