#include "toolkit/promotion/pub/ReturnHome.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"

namespace Brambleton::TovelPub {

void ReturnHome::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        // The press is answered: the back-button stack must not see it too in this frame.
        Engine::Input::ResetInputAxes();
        OnTouch();
    }
}

void ReturnHome::OnTouch() {
    if (root != nullptr) {
        root->SetActive(false);
    }
}

void RegisterReturnHome() {
    Engine::Reflect<ReturnHome>("ReturnHome")
        .Base<Engine::Component>()
        .Field("root", &ReturnHome::root)
        .Method("OnTouch", &ReturnHome::OnTouch);
}

} // namespace Brambleton::TovelPub
