#pragma once
// A component that owns an array of authored entries (containers) and the live players they started,
// grouped by entry id; it plays entries by index, by id, at random, in sequence or all at once, and
// pauses, resumes and aborts them. `Controller<>` is what selectors target; `Controller<T1, T2>` is the
// base of each family (T1 its player, T2 its container).

#include "toolkit/core/player/Player.hpp"
#include "toolkit/core/player/PlayerPool.hpp"
#include "toolkit/interaction/Container.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Component.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

template <typename T1 = void, typename T2 = void>
class Controller;

template <>
class Controller<void, void> : public Engine::Component {
public:
    enum class Mode : std::int32_t { Random = 0, Loop = 1, All = 2, Position = 3 };

    Mode playMode = Mode::Random;

    // Plays by `playMode`.
    virtual void Play() = 0;
    virtual void Play(int index) = 0;
    // Plays every entry with that id, in array order.
    virtual void Play(const std::string& id) = 0;
    virtual void Pause() = 0;
    virtual void Pause(const std::string& id) = 0;
    virtual void Resume() = 0;
    virtual void Resume(const std::string& id) = 0;
    virtual void Abort() = 0;
    virtual void Abort(const std::string& id) = 0;
    // 0 without live players of that id, -1 when one is endless, else the longest.
    virtual float GetLifetime(const std::string& id) = 0;
    virtual int NumResources() const = 0;
};

template <typename T1, typename T2>
class Controller : public Controller<> {
    static_assert(std::is_base_of_v<Player<>, T1>, "T1 is a player");
    static_assert(std::is_base_of_v<Container<T1>, T2>, "T2 is a container of T1");

public:
    // Current position for Loop and Position.
    int positionPlay = 0;
    std::vector<T2> resources;
    // Live players by container id. Emptied groups are kept, so replaying an entry allocates nothing.
    std::unordered_map<std::string, std::vector<T1*>> containers;

    ~Controller() override { ReleaseAll(); }

    std::vector<T2>& Resources() { return resources; }
    const std::vector<T2>& Resources() const { return resources; }

    void Play() override {
        const int count = NumResources();
        if (count == 0) {
            return;
        }
        switch (playMode) {
        case Mode::Random:
            Play(Engine::Random::Range(0, count));
            break;
        case Mode::Loop:
            positionPlay = (positionPlay + 1) % count;
            Play(positionPlay);
            break;
        case Mode::All:
            for (int index = 0; index < count; ++index) {
                Play(index);
            }
            break;
        case Mode::Position:
            Play(std::clamp(positionPlay, 0, count - 1));
            break;
        }
    }

    void Play(int index) override {
        if (index < 0 || index >= NumResources()) {
            Engine::Log::Error(name() + ": no entry " + std::to_string(index) + " to play");
            return;
        }
        T2& entry = resources[static_cast<std::size_t>(index)];
        T1& player = pool_.Take();
        if (!entry.Play(gameObject(), player)) {
            pool_.Return(&player);
            return;
        }
        AddPlayer(entry.Id(), &player);
    }

    void Play(const std::string& id) override {
        for (int index = 0; index < NumResources(); ++index) {
            if (resources[static_cast<std::size_t>(index)].Id() == id) {
                Play(index);
            }
        }
    }

    void Pause() override { ForEachEntry(&Controller::Pause); }
    void Pause(const std::string& id) override { ForEachPlayer(id, &Player<>::Pause); }
    void Resume() override { ForEachEntry(&Controller::Resume); }
    void Resume(const std::string& id) override { ForEachPlayer(id, &Player<>::Resume); }
    void Abort() override { ForEachEntry(&Controller::Abort); }
    void Abort(const std::string& id) override { ForEachPlayer(id, &Player<>::Abort); }

    float GetLifetime(const std::string& id) override {
        const auto group = containers.find(id);
        if (group == containers.end()) {
            return 0;
        }
        float longest = 0;
        for (const T1* player : group->second) {
            const float lifetime = player->Lifetime();
            if (lifetime == -1) {
                return -1;
            }
            longest = std::max(longest, lifetime);
        }
        return longest;
    }

    int NumResources() const override { return static_cast<int>(resources.size()); }

    // Groups a started player under the entry id and makes the controller's release handler its last.
    virtual void AddPlayer(const std::string& id, T1* p) {
        if (p == nullptr) {
            return;
        }
        p->controllerId = id;
        AddRelease(p);
        containers[id].push_back(p);
    }

    // A copy of the group, or none.
    std::optional<std::vector<T1*>> GetPlayers(const std::string& id) const {
        const auto group = containers.find(id);
        if (group == containers.end()) {
            return std::nullopt;
        }
        return group->second;
    }

    void SetIndex(int newIndex) { positionPlay = std::max(0, std::min(newIndex, NumResources() - 1)); }

    // Drops the player from its group; the controller may then play it again.
    virtual void Released(Player<>* item) {
        const auto group = containers.find(item->controllerId);
        if (group == containers.end()) {
            return;
        }
        std::vector<T1*>& players = group->second;
        const auto found = std::find(players.begin(), players.end(), static_cast<T1*>(item));
        if (found != players.end()) {
            players.erase(found);
            pool_.Return(item);
        }
    }

    virtual void AddRelease(T1* item) {
        item->onRelease.push_back(Player<>::PlayerEvent::template Of<&Controller::Released>(this));
    }

protected:
    // Players cannot outlive the entries they drive: they are aborted and released at once.
    void OnDestroy() override { ReleaseAll(); }

    // Takes back a started player that is not to be kept: it stops ticking and releases nothing.
    void Withdraw(T1* p) {
        p->ReleasePoolable();
        pool_.Return(p);
    }

private:
    void ForEachEntry(void (Controller::*operation)(const std::string&)) {
        for (const T2& entry : resources) {
            (this->*operation)(entry.Id());
        }
    }

    // By index: players released or added meanwhile do not disturb the walk.
    void ForEachPlayer(const std::string& id, void (Player<>::*operation)()) {
        const auto group = containers.find(id);
        if (group == containers.end()) {
            return;
        }
        std::vector<T1*>& players = group->second;
        for (std::size_t index = 0; index < players.size(); ++index) {
            (players[index]->*operation)();
        }
    }

    void ReleaseAll() {
        std::vector<T1*> live;
        for (const auto& group : containers) {
            live.insert(live.end(), group.second.begin(), group.second.end());
        }
        for (T1* player : live) {
            player->abort = true;
            player->Release();
        }
    }

    // Every player this controller ever made, lent to its entries while they play.
    PlayerPool<T1> pool_;
};

} // namespace Brambleton::Tools
