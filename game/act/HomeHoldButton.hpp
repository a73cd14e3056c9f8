#pragma once
// The act's corner home button: it answers only a press held `holdSeconds` (about a second), so that a
// toddler's tap does not leave the act. While it is held, `fill` grows from empty to full; letting go or
// sliding off before then empties it again. A full hold raises `onHeld` once per press.

#include "engine/core/Ref.hpp"
#include "engine/data/Event.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/EventInterfaces.hpp"
#include "engine/ui/Image.hpp"

namespace Brambleton::Nookfinder {

class HomeHoldButton : public Engine::Component,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IPointerExitHandler {
public:
    float holdSeconds = 1.0f;
    Engine::Ref<Engine::Image> fill;
    Engine::Event<> onHeld;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    Engine::Routine Hold();
    void Release();
    void ShowProgress(float amount) const;

    Engine::RoutineHandle holding;
};

} // namespace Brambleton::Nookfinder
