/*
 * Passes a press of the button through the parental gate and on to LaunchLink::Open, with the
 * address set in Awake.
 */
#include "toolkit/promotion/pub/AdsLink.hpp"

#include "toolkit/outbound/GateKeeper.hpp"
#include "toolkit/outbound/LaunchLink.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::TovelPub {

void AdsLink::Awake() {
    // Copied once, so a later change of urlGoogle does not reach OnTouch.
    url = urlGoogle;
    // The button is optional: without one, OnTouch can still be called through its registered
    // name.
    if (auto* button = GetComponent<Engine::Button>()) {
        // The reference turns a press into nothing once this component is gone.
        button->onClick.AddListener([self = Engine::Ref<AdsLink>(this)] {
            if (AdsLink* link = self.get()) {
                link->OnTouch();
            }
        });
    }
}

void AdsLink::OnTouch() {
    Tools::GateKeeper::Run(parentalControl, *this,
                           [self = Engine::Ref<AdsLink>(this)] { Tools::LaunchLink::Open(self->url); });
}

void RegisterAdsLink() {
    Engine::Reflect<AdsLink>("AdsLink")
        .Base<Engine::Component>()
        .Field("urlGoogle", &AdsLink::urlGoogle)
        .Field("urlIOS", &AdsLink::urlIOS)
        .Field("urlAmazon", &AdsLink::urlAmazon)
        .Field("parentalControl", &AdsLink::parentalControl)
        .Method("OnTouch", &AdsLink::OnTouch);
}

} // namespace Brambleton::TovelPub
