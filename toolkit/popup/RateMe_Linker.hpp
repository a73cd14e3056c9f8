#pragma once
// The play counters that rating requests are based on (sessions, days, games, whole minutes), kept in the
// stored settings and saved at each session start, each counted game and at the end; and the store page
// of each platform. A singleton kept across scene loads: RateMe_Linker::Instance().

#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/popup/StoreLink.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class RateMe_Linker : public MonoSingleton<RateMe_Linker> {
public:
    static inline const std::string SESSIONS = "session";
    static inline const std::string MINUTES = "minutes";
    static inline const std::string GAMES = "games";
    static inline const std::string DAYS = "days";
    static inline const std::string LAST_DAY = "lastDayPlayed";

    std::vector<StoreLink> _storeLinks{
        {Platform::IOS, ""}, {Platform::ANDROID, ""}, {Platform::AMAZON, ""}, {Platform::SAMSUNG, ""}};
    // Called after every store of the counters.
    std::function<void()> onCountsChanged;

    // Whether a rate-me manager stands in (it asks by itself when the counters pass its thresholds).
    virtual bool HaveLinker() const { return false; }
    // Counts one game and stores the counters.
    virtual void AddGame();
    virtual bool CallerCheck() const { return HaveLinker(); }

    // The store page of the running platform, or "" when none is set.
    std::string GetPlatformLink() const;

    int Days() const { return _countDays; }
    int Sessions() const { return _countSession; }
    int DaySessions() const { return _countDaySessions; }
    int Games() const { return _countGame; }
    int Minutes() const { return _countMinutes; }
    float PendingSeconds() const { return _time; }

    void Init() override;
    void Deinit() override;

protected:
    // Registers as RateMe_Linker whatever the derived type.
    void Start() override;
    void LateUpdate() override;
    void SetCounts();

    int _countDays = 0;
    int _countSession = 0;
    int _countGame = 0;
    int _countMinutes = 0;
    int _countDaySessions = 0;
    int _countSessionGames = 0;
    int _countSessionMinutes = 0;
    float _time = 0;

private:
    void GetCounts();
    // Counts whole minutes out of the accumulated seconds.
    void CountMinutes();
};

} // namespace Brambleton::Tools
