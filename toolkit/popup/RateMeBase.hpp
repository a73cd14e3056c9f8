#pragma once
// The rating request: the base of the rate-me pop-ups (RateMe, a question; RateMeStore, stars). It keeps
// the rate-me status under "shown" in the stored settings (FIRST, then DELAYED after "remind me later",
// NEVER once the store page was opened) and the date of the last "remind me later" under "delay".
// RateMeBase::Instance() finds whichever rate-me pop-up the scene holds, or null when it holds none.
//
// The store page opens through the platform (Engine::Application::OpenURL), and only after the parental
// gate: a pop-up shown after a right answer opens it at once, any other path (an automatic request, a
// caller without control, the stars) asks the gate first. An empty link opens nothing and ends the
// request without success, keeping the status.

#include "toolkit/localization/LocalizedData.hpp"
#include "toolkit/popup/PopUpBase.hpp"

#include "engine/platform/UtcClock.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class RateMeBase : public PopUpBase {
public:
    enum class WaitPopUp : std::int32_t { FIRST = 0, DELAYED = 1, NEVER = 2 };
    enum class RateOrigin : std::int32_t { NONE = 0, PAGE = 1, STORE = 2 };
    using RequestEnd = std::function<void(bool success, const std::string& message, RateOrigin origin)>;

    static inline const std::string RATE_ME_STATUS = "shown";
    static inline const std::string DELAY_DATE = "delay";

    static RateMeBase* Instance() { return MonoSingleton<RateMeBase>::TryGetInstance(); }

    // Raised when a request ends at the store page, with whether the page opened.
    std::vector<RequestEnd> OnRequestRateMeEnd;
    // What the parental gate says the answer opens.
    LocalizedData gatePurpose;

    int OffsetCanvas() const override { return PopUpBase::OffsetCanvas() - 1; }
    void Init() override;

    virtual void RequestRateMe_NoControl() {}
    // Asks for a rating (the main menu after a third act).
    virtual void RequestRateMe() {}
    virtual void AskRateMe() {}
    virtual void AskRateMe_NoControl() {}
    // Closes, remembers today and asks again later.
    virtual void RemindMeLater();

    WaitPopUp State() const { return _state; }
    // Days from the last "remind me later" to today.
    int GetDelayDayOffset() const;
    // Forgets the status and the delay date.
    static void ResetStoredSettings();

protected:
    // Registers as the RateMeBase service whatever the derived pop-up.
    void Start() override;

    // Opens the store page: at once when this showing of the pop-up passed the gate, else after it does.
    void StorePage();
    // Runs the action after a right answer at the gate, while this pop-up still exists.
    void WhenGatePasses(std::function<void()> action);
    // The store page itself, for a path that has just passed the gate.
    void OpenStorePage();
    // Hides and forgets that the gate was passed.
    void Hide() override;
    void SetStatus(WaitPopUp value);
    void RaiseRequestEnd(bool success, const std::string& message, RateOrigin origin) const;

    // Today, for every date this pop-up writes; taken when it is made.
    Engine::UtcDate _date = Engine::UtcClock::Today();
    // Whether the grown-up answered the gate for the request this pop-up shows.
    bool _gatePassed = false;

private:
    WaitPopUp _state = WaitPopUp::FIRST;
};

} // namespace Brambleton::Tools
