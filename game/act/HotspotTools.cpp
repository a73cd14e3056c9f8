/*
 * Walks a scene's hierarchy and picks out hiding spots by object name, either to refill the
 * manager's lists or to check how they are scaled and turned. Both tools share one table that ties
 * each name to a list through a pointer to member, so a new kind needs only a new row and a larger
 * array size. The check works on world values and can write a correction back to the transform.
 */
#include "game/act/HotspotTools.hpp"

#include "engine/core/Log.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/core/extensions/HierarchyExtensions.hpp"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace Brambleton::Nookfinder {
namespace {

constexpr float kTolerance = 0.0001f;

void ForEachObject(const Engine::Scene& scene, const std::function<void(Engine::GameObject&)>& visit) {
    for (const auto& root : scene.roots()) {
        Tools::Extensions::RecursiveAction(*root->transform(),
                                           [&visit](Engine::Transform& t) { visit(*t.gameObject()); });
    }
}

// The whole name must match, so a copy named "Hotspot_Chara (1)" belongs to no kind and both tools
// pass over it.
const HotspotKind* KindOf(const Engine::GameObject& object) {
    for (const HotspotKind& kind : HotspotKinds()) {
        if (object.name() == kind.objectName) {
            return &kind;
        }
    }
    return nullptr;
}

std::string VectorText(Engine::Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

// Takes the absolute value of each axis first, so a mirrored hotspot passes: -1 gives | |-1| - 1 |
// = 0, while 1.5 gives 0.5 and fails.
bool IsUnitScale(Engine::Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(std::abs(scale[axis]) - 1.0f) >= kTolerance) {
            return false;
        }
    }
    return true;
}

// DeltaAngle takes the shortest way round, so 360 counts as 0 and 350 as 10 degrees off. A turn
// about z is left out because hotspots may be rotated within the picture plane.
bool IsTurnedOutOfPlane(Engine::Vector3 angles) {
    return std::abs(Engine::Mathf::DeltaAngle(0.0f, angles.x)) >= kTolerance ||
           std::abs(Engine::Mathf::DeltaAngle(0.0f, angles.y)) >= kTolerance;
}

// Zero counts as positive, so a flattened axis is restored to 1 rather than staying at 0.
float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

} // namespace

const std::array<HotspotKind, 6>& HotspotKinds() {
    static const std::array<HotspotKind, 6> kinds{{
        {"Hotspot_Chara", "HotspotCharacter", &GameManager::HotspotCharacter},
        {"Hotspot_Object&Collectible", "HotspotUniqueItem", &GameManager::HotspotUniqueItem},
        {"Hotspot_PrimaryCollectible", "HotspotPrimaryCollectible", &GameManager::HotspotPrimaryCollectible},
        {"Hotspot_SecondaryCollectible", "HotspotSecondaryCollectible",
         &GameManager::HotspotSecondaryCollectible},
        {"Hotspot_TertiaryCollectible", "HotspotTertiaryCollectible",
         &GameManager::HotspotTertiaryCollectible},
        {"Hotspot_QuaternaryCollectible", "HotspotQuaternaryCollectible",
         &GameManager::HotspotQuaternaryCollectible},
    }};
    return kinds;
}

void AutoFindHides(GameManager& manager, const Engine::Scene& scene) {
    // All lists are emptied before the walk, so running the tool again does not add the same
    // hotspots twice.
    for (const HotspotKind& kind : HotspotKinds()) {
        (manager.*kind.list).clear();
    }
    ForEachObject(scene, [&manager](Engine::GameObject& object) {
        // Only the object's own active flag is tested, not that of its parents.
        if (const HotspotKind* kind = KindOf(object); kind != nullptr && object.activeSelf()) {
            (manager.*kind->list).emplace_back(&object);
        }
    });
}

std::vector<HideFault> CheckHides(const Engine::Scene& scene, bool autoCorrect) {
    std::vector<HideFault> faults;
    ForEachObject(scene, [&faults, autoCorrect](Engine::GameObject& object) {
        if (!object.activeSelf() || KindOf(object) == nullptr) {
            return;
        }
        Engine::Transform& hotspot = *object.transform();
        HideFault fault{&hotspot};
        if (const Engine::Vector3 scale = hotspot.lossyScale(); !IsUnitScale(scale)) {
            fault.scale = true;
            Engine::Log::Error("Error on scale from " + Tools::Extensions::HierarchyPath(hotspot) + " " +
                               VectorText(scale));
            if (autoCorrect) {
                const Engine::Vector3 local = hotspot.localScale();
                // Keeps the mirroring in x and y: a local scale of (-1.2, 0.9, 2) becomes (-1, 1,
                // 1).
                hotspot.SetLocalScale({SignOf(local.x), SignOf(local.y), 1.0f});
            }
        }
        if (const Engine::Vector3 angles = hotspot.eulerAngles(); IsTurnedOutOfPlane(angles)) {
            fault.rotation = true;
            Engine::Log::Error("Error on rotation from " + Tools::Extensions::HierarchyPath(hotspot) + " " +
                               VectorText(angles));
            if (autoCorrect) {
                // Keeps the world angle about z, so (10, 0, 45) becomes (0, 0, 45).
                hotspot.SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, angles.z));
            }
        }
        // The flags were set before any correction, so a hotspot straightened just now is still
        // returned.
        if (fault.scale || fault.rotation) {
            faults.push_back(fault);
        }
    });
    Engine::Log::Info("Inspection over");
    return faults;
}

} // namespace Brambleton::Nookfinder
