/*
 * Carries a rating request from the parental gate to the store page and keeps its outcome.
 * StorePage() either goes on at once or takes the way through WhenGatePasses(); both end in
 * OpenStorePage(), which reports one result to the listeners. The status lives in _state and in
 * the stored settings, read in Init() and written by SetStatus(), so Init() has to run before
 * State() means anything.
 */
#include "toolkit/popup/RateMeBase.hpp"

#include "toolkit/popup/PackedDate.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/popup/RateMe_Linker.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/Application.hpp"

namespace Brambleton::Tools {
namespace {
using Self = RateMeBase;

void SaveSettings() {
    if (Engine::Result<void> saved = Engine::StoredSettings::Save(); !saved) {
        Engine::Log::Error("RateMe: " + saved.error());
    }
}

} // namespace

void RateMeBase::Start() {
    // Registered under the base type, since RateMeBase::Instance() looks for that and not for the
    // derived class.
    RegisterAs(typeid(RateMeBase));
}

void RateMeBase::Init() {
    PopUpBase::Init();
    // With nothing stored the default 0 gives FIRST.
    _state = static_cast<WaitPopUp>(Engine::StoredSettings::GetInt(RATE_ME_STATUS, 0));
}

void RateMeBase::StorePage() {
    // Set when the gate was answered before the pop-up was shown; asking again would put the same
    // question twice.
    if (_gatePassed) {
        OpenStorePage();
        return;
    }
    WhenGatePasses([this] { OpenStorePage(); });
}

void RateMeBase::WhenGatePasses(std::function<void()> action) {
    ParentalCheckManager* gate = ParentalCheckManager::Instance();
    if (gate == nullptr) {
        Engine::Log::Error("RateMe: no parental gate; the store page stays closed");
        return;
    }
    gate->NewControl(
        [self = Engine::Ref<RateMeBase>(this), action = std::move(action)](bool pass) {
            if (pass && self != nullptr) {
                action();
            }
        },
        gatePurpose);
}

void RateMeBase::Hide() {
    PopUpBase::Hide();
    // One right answer counts for one showing; left set, the next automatic request would skip the
    // gate.
    _gatePassed = false;
}

void RateMeBase::OpenStorePage() {
    const RateMe_Linker* linker = RateMe_Linker::Instance();
    const std::string link = linker != nullptr ? linker->GetPlatformLink() : std::string();
    // A missing linker and an empty link end the same way, and listeners still hear of the
    // failure.
    if (link.empty()) {
        Engine::Log::Error("RateMe: no store link for this platform; nothing opened");
        RaiseRequestEnd(false, "No store link", RateOrigin::PAGE);
        return;
    }
    if (Engine::Result<void> opened = Engine::Application::OpenURL(link); !opened) {
        Engine::Log::Error("RateMe: " + opened.error());
        RaiseRequestEnd(false, opened.error(), RateOrigin::PAGE);
        return;
    }
    RaiseRequestEnd(true, "Success", RateOrigin::PAGE);
}

void RateMeBase::RaiseRequestEnd(bool success, const std::string& message, RateOrigin origin) const {
    // A copy: a listener may subscribe another.
    const std::vector<RequestEnd> listeners = OnRequestRateMeEnd;
    for (const RequestEnd& listener : listeners) {
        listener(success, message, origin);
    }
}

void RateMeBase::SetStatus(WaitPopUp value) {
    _state = value;
    Engine::StoredSettings::SetInt(RATE_ME_STATUS, static_cast<int>(value));
}

void RateMeBase::RemindMeLater() {
    ManualHide();
    SetStatus(WaitPopUp::DELAYED);
    // _date was taken when the pop-up was made, so a session running past midnight still stores
    // the day it began.
    Engine::StoredSettings::SetInt(DELAY_DATE, PackedDate::Pack(_date));
    // One save covers both the status and the date.
    SaveSettings();
}

int RateMeBase::GetDelayDayOffset() const {
    // A delay stored on day 45 and a _date on day 48 of the same year give 3.
    return PackedDate::DaysBetween(PackedDate::Unpack(Engine::StoredSettings::GetInt(DELAY_DATE, 0)), _date);
}

void RateMeBase::ResetStoredSettings() {
    // Being static, this clears only the stored keys; a live pop-up keeps its _state until Init()
    // reads them again.
    Engine::StoredSettings::DeleteKey(RATE_ME_STATUS);
    Engine::StoredSettings::DeleteKey(DELAY_DATE);
    SaveSettings();
}

void RegisterRateMeBase() {
    Engine::Reflect<Self>("RateMeBase")
        .Base<PopUpBase>()
        .Field("gatePurpose", &Self::gatePurpose)
        .Method("RequestRateMe", &Self::RequestRateMe)
        .Method("AskRateMe", &Self::AskRateMe)
        .Method("AskRateMe_NoControl", &Self::AskRateMe_NoControl)
        .Method("RemindMeLater", &Self::RemindMeLater);
}

} // namespace Brambleton::Tools
