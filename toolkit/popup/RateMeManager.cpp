/*
 * Decides from the play counters and the stored answer whether to ask for a rating now. Init()
 * hooks CheckCounts() to onCountsChanged; each call reads the state of the scene's rate-me pop-up,
 * compares the counters with _rateMeData and, if they suffice, sends the request without control.
 */
#include "toolkit/popup/RateMeManager.hpp"

#include "toolkit/popup/RateMeBase.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

using Data = RateMeManager::RateMeData;

} // namespace

void RateMeManager::Init() {
    RateMe_Linker::Init();
    onCountsChanged = [this] { CheckCounts(); };
}

void RateMeManager::CheckCounts() {
    RateMeBase* rateMe = RateMeBase::Instance();
    // A scene without a rate-me pop-up skips the check; the next change of the counters tries
    // again.
    if (rateMe == nullptr) {
        return;
    }
    bool ask = false;
    switch (rateMe->State()) {
    case RateMeBase::WaitPopUp::FIRST:
        // All three thresholds must be reached together; one left at its default 0 holds nothing
        // back.
        ask = _countGame >= _rateMeData.gamesPlayed && _countSession >= _rateMeData.sessionsPlayed &&
              _countMinutes >= _rateMeData.minutesPlayed;
        break;
    case RateMeBase::WaitPopUp::DELAYED:
        // With remindMeAtSessions at 3 and a delay 2 days old, the session counter must reach 5.
        ask = _countSession >= _rateMeData.remindMeAtSessions + rateMe->GetDelayDayOffset();
        break;
    case RateMeBase::WaitPopUp::NEVER:
        break;
    }
    if (ask) {
        rateMe->RequestRateMe_NoControl();
    }
}

void RegisterRateMeManager() {
    Engine::Reflect<Data>("RateMeData")
        .Field("type", &Data::type)
        .Field("gamesPlayed", &Data::gamesPlayed)
        .Field("sessionsPlayed", &Data::sessionsPlayed)
        .Field("minutesPlayed", &Data::minutesPlayed)
        .Field("remindMeAtSessions", &Data::remindMeAtSessions);
    Engine::Reflect<RateMeManager>("RateMeManager")
        .Base<RateMe_Linker>()
        .Field("_rateMeData", &RateMeManager::_rateMeData);
    Engine::RegisterEnum<RateMeManager::RateMeType>(
        {{"PREMIUM", RateMeManager::RateMeType::PREMIUM},
         {"FREEMIUM", RateMeManager::RateMeType::FREEMIUM},
         {"SUBSCRIPTION", RateMeManager::RateMeType::SUBSCRIPTION}});
}

} // namespace Brambleton::Tools
