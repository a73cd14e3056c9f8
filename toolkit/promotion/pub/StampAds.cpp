/*
 * Waits, a frame at a time, until mainFrame is set and only then adds the click listener, so
 * earlier clicks open nothing.
 */
#include "toolkit/promotion/pub/StampAds.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::TovelPub {

void StampAds::Start() {
    StartCoroutine(StartRoutine());
}

Engine::Routine StampAds::StartRoutine() {
    while (mainFrame == nullptr) {
        co_await Engine::NextFrame{};
    }
    if (auto* button = GetComponent<Engine::Button>()) {
        // Holds a Ref and checks it at each click, so a button that outlives this component does
        // not call into a destroyed object.
        button->onClick.AddListener([self = Engine::Ref<StampAds>(this)] {
            if (StampAds* stamp = self.get()) {
                stamp->OnTouch();
            }
        });
    }
}

void StampAds::OnTouch() {
    if (mainFrame != nullptr) {
        mainFrame->SetActive(true);
    }
}

void RegisterStampAds() {
    Engine::Reflect<StampAds>("StampAds")
        .Base<Engine::Component>()
        .Field("mainFrame", &StampAds::mainFrame)
        .Method("OnTouch", &StampAds::OnTouch);
}

} // namespace Brambleton::TovelPub
