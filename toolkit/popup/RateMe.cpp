/*
 * Connects the question's two buttons to the gate, the store page and the stored status. A click
 * or request goes through WhenGatePasses() or StorePage() of the base, and the outcome returns
 * through OnRequestRateMeEnd, where success ends further asking.
 */
#include "toolkit/popup/RateMe.hpp"

#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = RateMe;
} // namespace

void RateMe::Init() {
    RateMeBase::Init();
    // The listeners keep a Ref and test it on each call, as they may run after the pop-up has
    // gone.
    const Engine::Ref<RateMe> self(this);
    if (Engine::Button* now = _rateMeNow.get()) {
        now->onClick.AddListener([self] {
            if (RateMe* popUp = self.get()) {
                popUp->AskRateMe_NoControl();
            }
        });
    }
    if (Engine::Button* later = _remindMeLater.get()) {
        later->onClick.AddListener([self] {
            if (RateMe* popUp = self.get()) {
                popUp->RemindMeLater();
            }
        });
    }
    OnRequestRateMeEnd.push_back([self](bool success, const std::string&, RateOrigin) {
        if (RateMe* popUp = self.get()) {
            popUp->OnRateMeEnd(success);
        }
    });
}

void RateMe::RequestRateMe_NoControl() {
    if (_showPopUp) {
        Display();
        return;
    }
    ManualHide();
    StorePage();
}

void RateMe::RequestRateMe() {
    // The bare this is covered by WhenGatePasses(), which tests its own Ref before running the
    // action.
    WhenGatePasses([this] {
        _gatePassed = true;
        RequestRateMe_NoControl();
    });
}

void RateMe::AskRateMe() {
    if (ParentalCheckManager* gate = ParentalCheckManager::Instance()) {
        gate->NewControl(
            [self = Engine::Ref<RateMe>(this)](bool pass) {
                if (RateMe* popUp = self.get()) {
                    // A wrong answer closes the question too; only the store page depends on pass.
                    popUp->ManualHide();
                    if (pass) {
                        popUp->OpenStorePage();
                    }
                }
            },
            gatePurpose);
    }
}

void RateMe::AskRateMe_NoControl() {
    // ManualHide() only starts closing. _gatePassed is cleared later, in Hide(), so StorePage()
    // still sees whether this showing passed the gate.
    ManualHide();
    StorePage();
}

void RateMe::OnRateMeEnd(bool success) {
    // A failed opening keeps the old status, so the play counters can ask again.
    if (success) {
        SetStatus(WaitPopUp::NEVER);
    }
}

void RegisterRateMe() {
    Engine::Reflect<Self>("RateMe")
        .Base<RateMeBase>()
        .Field("_showPopUp", &Self::_showPopUp)
        .Field("_rateMeNow", &Self::_rateMeNow)
        .Field("_remindMeLater", &Self::_remindMeLater);
}

} // namespace Brambleton::Tools
