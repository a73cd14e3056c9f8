#include "app/ActSolvability.hpp"

#include "game/act/GameManager.hpp"
#include "game/act/HotspotTools.hpp"
#include "game/act/OngletScript.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "toolkit/camera/CameraManned.hpp"
#include "toolkit/camera/Delimitor.hpp"
#include "toolkit/input/OnTouch.hpp"

#include <cstdio>
#include <functional>

namespace Brambleton::Nookfinder::App {
namespace {

// Room kept around a hotspot so that the thing on it is seen whole, in world units.
constexpr float kMargin = 0.4f;

template <typename T>
T* FirstIn(const Engine::Scene& scene) {
    T* found = nullptr;
    std::function<void(const Engine::GameObject&)> visit = [&](const Engine::GameObject& object) {
        if (found == nullptr) {
            found = object.GetComponent<T>();
        }
        for (const auto& child : object.children()) {
            visit(*child);
        }
    };
    for (const auto& root : scene.roots()) {
        visit(*root);
    }
    return found;
}

// How much of the view's right side the tab bar covers, in world units: its width in canvas units over the
// canvas units per world unit (the canvas matches the screen's height to the camera's view height).
float TabBarWidth(const GameManager& act, const Engine::Camera& camera) {
    const OngletScript* tab = act.OngletCharacter.get();
    const Engine::Transform* bar = tab != nullptr ? tab->transform()->parent() : nullptr;
    const auto* area = bar != nullptr ? dynamic_cast<const Engine::RectTransform*>(bar) : nullptr;
    const Engine::CanvasScaler* scaler =
        bar != nullptr ? bar->gameObject()->GetComponentInParent<Engine::CanvasScaler>() : nullptr;
    if (area == nullptr || scaler == nullptr) {
        return 0;
    }
    return area->sizeDelta().x * 2 * camera.orthographicSize / scaler->referenceResolution.y;
}

std::string Place(Engine::Vector3 at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", at.x, at.y);
    return text;
}

void CheckReach(const GameManager& act, const Engine::Scene& scene, std::vector<std::string>& problems) {
    const Tools::CameraManned* pan = FirstIn<Tools::CameraManned>(scene);
    const Tools::Delimitor* limits =
        pan != nullptr && !pan->targets.empty() ? pan->targets.front().delimitor.get() : nullptr;
    const Engine::Camera* camera = pan != nullptr ? pan->GetComponent<Engine::Camera>() : nullptr;
    if (limits == nullptr || camera == nullptr) {
        problems.push_back("no panning camera with limits: hotspots cannot be checked for reach");
        return;
    }
    // The camera can bring any point of its bounds into view, except where the tab bar stays over it.
    const Engine::Rect bounds = limits->bounds;
    const float right = bounds.xMax() - TabBarWidth(act, *camera) - kMargin;
    for (const HotspotKind& kind : HotspotKinds()) {
        for (const auto& hotspot : act.*kind.list) {
            const Engine::GameObject* spot = hotspot.get();
            if (spot == nullptr) {
                continue;
            }
            const Engine::Vector3 at = spot->transform()->position();
            if (at.x < bounds.xMin() + kMargin || at.x > right || at.y < bounds.yMin() + kMargin ||
                at.y > bounds.yMax() - kMargin) {
                problems.push_back(std::string("\"") + kind.objectName + "\" at " + Place(at) +
                                   " cannot be brought into the view the tabs leave free");
            }
        }
    }
}

// A thing placed on a hotspot sits with its origin there: a touch at the hotspot must reach its collider
// and its touch response must play something.
std::string TouchProblem(const Engine::GameObject& thing) {
    const auto* collider = thing.GetComponent<Engine::Collider2D>();
    if (collider == nullptr ||
        !collider->OverlapPoint({thing.transform()->position().x, thing.transform()->position().y})) {
        return "has no 2D collider over its origin";
    }
    const auto* touch = thing.GetComponent<Tools::OnTouch>();
    if (touch == nullptr || touch->onPress.empty()) {
        return "has no touch response";
    }
    return {};
}

void CheckTouch(const GameManager& act, std::vector<std::string>& problems) {
    const Engine::Ref<Engine::GameObject>* things[] = {
        &act.HiddenCharacterPrefab, &act.UniqueItem01,         &act.UniqueItem02,
        &act.UniqueItem03,          &act.PrimaryCollectible,   &act.SecondaryCollectible,
        &act.TertiaryCollectible,   &act.QuaternaryCollectible};
    for (const Engine::Ref<Engine::GameObject>* thing : things) {
        if (const Engine::GameObject* original = thing->get()) {
            if (std::string problem = TouchProblem(*original); !problem.empty()) {
                problems.push_back(original->name() + " " + problem + ": it cannot be found by a touch");
            }
        }
    }
}

} // namespace

std::vector<std::string> SolvabilityProblems(const GameManager& act, const Engine::Scene& scene) {
    std::vector<std::string> problems;
    CheckReach(act, scene, problems);
    CheckTouch(act, problems);
    return problems;
}

} // namespace Brambleton::Nookfinder::App
