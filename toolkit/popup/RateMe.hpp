#pragma once
// The simple rating pop-up: a question with "rate now" (opens the store page) and "remind me later".
// A request passes the parental gate first; with `_showPopUp` false it goes straight to the store page.
// A request without control (the play counters' automatic one) shows the question unasked, and then the
// store page waits for the gate. It does not consult the status: each request asks again.

#include "toolkit/popup/RateMeBase.hpp"

namespace Brambleton::Tools {

class RateMe : public RateMeBase {
public:
    bool _showPopUp = true;
    Engine::Ref<Engine::Button> _rateMeNow;
    Engine::Ref<Engine::Button> _remindMeLater;

    void Init() override;
    void RequestRateMe_NoControl() override;
    void RequestRateMe() override;
    void AskRateMe() override;
    void AskRateMe_NoControl() override;

private:
    void OnRateMeEnd(bool success);
};

} // namespace Brambleton::Tools
