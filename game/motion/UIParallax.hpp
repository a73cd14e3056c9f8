#pragma once
// A UI layer that drifts with an input channel (the camera's pan, say) within a radius of where it was
// authored.

#include "toolkit/camera/InputReceiver.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brambleton::TovelLauncher::Menu {

class UIParallax : public Engine::Component, public Tools::InputReceiver {
public:
    // The input channel listened to.
    Tools::GUIDSelect target;
    float offsetFactor = 1;
    float radius = 0;
    Engine::Vector2 originPos;
    Engine::Vector2 inputDestination;
    Engine::Vector2 inputAxis;
    Engine::Vector2 lastInput;
    Engine::Ref<Engine::RectTransform> refTransform;

    const Tools::GUIDSelect& Target() const override { return target; }
    void InputAxis(Engine::Vector3 input) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

} // namespace Brambleton::TovelLauncher::Menu
