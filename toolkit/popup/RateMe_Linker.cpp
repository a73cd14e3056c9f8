/*
 * Counts sessions, days, games and minutes in memory and mirrors them to the stored settings. Init
 * loads the stored values before it adds the new session, so that earlier play is kept. LateUpdate
 * only gathers seconds and turns them into minutes; these reach the settings with the next
 * SetCounts, which Init, AddGame and Deinit run. Deinit drops the listener before that last store,
 * so onCountsChanged is not called for it.
 */
#include "toolkit/popup/RateMe_Linker.hpp"

#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Brambleton::Tools {
namespace {

using Settings = Engine::StoredSettings;
// Packs two counters into one stored number: session 12, the 3rd of its day, is stored as 12003,
// and 12003 / 1000 gives back 12, 12003 % 1000 gives 3. Another value would misread the numbers
// already stored.
constexpr int kPacking = 1000;

} // namespace

void RateMe_Linker::Start() {
    RegisterAs(typeid(RateMe_Linker));
}

void RateMe_Linker::Init() {
    MonoSingletonBase::Init();
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    GetCounts();
    _time = Engine::Time::realtimeSinceStartup();
    const int lastDay = Settings::GetInt(LAST_DAY, -1);
    const int today = Engine::UtcClock::Today().dayOfYear;
    _countSessionGames = 0;
    _countSessionMinutes = 0;
    if (lastDay != today) {
        _countDaySessions = 0;
        // The first run finds -1 and starts at 0 days; later, a change of day adds one, however
        // many days lie between.
        _countDays = lastDay == -1 ? 0 : _countDays + 1;
        Settings::SetInt(LAST_DAY, today);
    }
    ++_countSession;
    ++_countDaySessions;
    SetCounts();
}

void RateMe_Linker::GetCounts() {
    _countGame = Settings::GetInt(GAMES, 0);
    const int sessions = Settings::GetInt(SESSIONS, 0);
    _countSession = sessions / kPacking;
    _countDaySessions = sessions % kPacking;
    _countDays = Settings::GetInt(DAYS, 0);
    _countMinutes = Settings::GetInt(MINUTES, 0);
    _countSessionGames = 0;
    _countSessionMinutes = 0;
}

void RateMe_Linker::SetCounts() {
    Settings::SetInt(SESSIONS, _countSession * kPacking + _countDaySessions);
    Settings::SetInt(DAYS, _countDays);
    Settings::SetInt(GAMES, _countGame);
    Settings::SetInt(MINUTES, _countMinutes);
    if (Engine::Result<void> saved = Settings::Save(); !saved) {
        Engine::Log::Error("RateMe_Linker: " + saved.error());
    }
    if (onCountsChanged) {
        onCountsChanged();
    }
}

void RateMe_Linker::LateUpdate() {
    _time += Engine::Time::unscaledDeltaTime();
    CountMinutes();
}

void RateMe_Linker::CountMinutes() {
    const int minutes = static_cast<int>(_time / 60);
    if (minutes > 0) {
        _countMinutes += minutes;
        _countSessionMinutes += minutes;
        // Only the counted minutes are taken off: 125.5 seconds give 2 minutes and leave 5.5 for
        // later frames.
        _time -= static_cast<float>(minutes) * 60;
    }
}

void RateMe_Linker::AddGame() {
    ++_countGame;
    ++_countSessionGames;
    SetCounts();
}

void RateMe_Linker::Deinit() {
    MonoSingletonBase::Deinit();
    onCountsChanged = nullptr;
    // Only the linker that loaded the counters writes them back; a discarded duplicate leaves them alone.
    if (isInit) {
        SetCounts();
    }
}

std::string RateMe_Linker::GetPlatformLink() const {
    for (const StoreLink& store : _storeLinks) {
        if (store.platform == PlatformIdentifier::platform) {
            return store.link;
        }
    }
    return {};
}

void RegisterRateMe_Linker() {
    Engine::Reflect<StoreLink>("StoreLink")
        .Field("platform", &StoreLink::platform)
        .Field("link", &StoreLink::link);
    Engine::Reflect<RateMe_Linker>("RateMe_Linker")
        .Base<MonoSingletonBase>()
        .Field("_storeLinks", &RateMe_Linker::_storeLinks)
        .Method("AddGame", &RateMe_Linker::AddGame);
}

} // namespace Brambleton::Tools
