/*
 * Defines fill a ProbeController with entries, and playing one makes ProbeContainer::Play load a
 * ProbePlayer with its time, journal and release handler. The player then counts itself down in
 * Updating until ReleaseCondition holds, notes "releasing", and the container's handler notes
 * "released". Both write to the journal of the controller unless a test redirects it, so the order
 * of lines shows the order of calls. RecordingController stands apart: it starts no players and
 * only keeps the calls it receives.
 */
#pragma once
// Stand-ins for the families built on controllers: a controller that records what selectors ask of it,
// and a small timed family (a player that lasts `duration` seconds, -1 endless) that journals plays and
// releases.

#include "toolkit/interaction/Controller.hpp"

#include "engine/runtime/Time.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace InteractionProbes {

using Brambleton::Tools::Container;
using Brambleton::Tools::Controller;
using Brambleton::Tools::Player;

// Writes each call as "Play:id", "Pause:id", ...; GetLifetime answers from `lifetimes`.
class RecordingController : public Controller<> {
public:
    std::vector<std::string> calls;
    std::unordered_map<std::string, float> lifetimes;

    void Play() override { calls.push_back("Play"); }
    void Play(int index) override { calls.push_back("Play#" + std::to_string(index)); }
    void Play(const std::string& id) override { calls.push_back("Play:" + id); }
    void Pause() override { calls.push_back("Pause"); }
    void Pause(const std::string& id) override { calls.push_back("Pause:" + id); }
    void Resume() override { calls.push_back("Resume"); }
    void Resume(const std::string& id) override { calls.push_back("Resume:" + id); }
    void Abort() override { calls.push_back("Abort"); }
    void Abort(const std::string& id) override { calls.push_back("Abort:" + id); }
    // An id without an authored lifetime answers 0, the same value a real controller gives for an
    // id with nothing playing.
    float GetLifetime(const std::string& id) override {
        const auto found = lifetimes.find(id);
        return found != lifetimes.end() ? found->second : 0.f;
    }
    int NumResources() const override { return 0; }
};

// A lifetime of exactly -1 is endless: it is neither counted down nor released. Any other value at
// or below 0 meets the release condition at once, so -2 would not be endless.
class ProbePlayer : public Player<float> {
public:
    std::vector<std::string>* journal = nullptr;

    float Lifetime() const override { return lifetime; }
    void SetLifetime(float value) override { lifetime = value; }
    bool ReleaseCondition() override { return lifetime != -1 && lifetime <= 0; }
    void Releasing() override { Note("releasing"); }
    void Updating() override {
        if (lifetime != -1) {
            lifetime -= Engine::Time::deltaTime();
        }
    }
    void Pausing() override { Note("pausing"); }
    void Resuming() override { Note("resuming"); }

    // The journal is handed over by ProbeContainer::Play; until then notes are dropped. The text
    // uses controllerId, so the id must still be set while the player is being released.
    void Note(const std::string& what) const {
        if (journal != nullptr) {
            journal->push_back(what + ":" + controllerId);
        }
    }
};

// Declared ahead because the container points to its controller while the controller's base takes
// the container as a template argument. The container's bodies therefore follow both classes.
class ProbeController;

class ProbeContainer : public Container<ProbePlayer> {
public:
    float duration = 1;
    bool startsNothing = false;
    std::vector<std::string>* journal = nullptr;
    // Set on release by the container's own handler, to check it runs before the controller's.
    bool stillGroupedOnRelease = false;
    // Set by Define and used without a null check on release, so an entry added by hand needs it
    // before it plays.
    ProbeController* owner = nullptr;

    bool Play(Engine::GameObject*, ProbePlayer& player) override;
    void OnReleased(Player<>* player);
};

class ProbeController : public Controller<ProbePlayer, ProbeContainer> {
public:
    std::vector<std::string> journal;

    // Entries with these ids, each lasting `duration` seconds.
    void Define(const std::vector<std::string>& ids, float duration = 1) {
        for (const std::string& id : ids) {
            ProbeContainer entry;
            entry.name.value = id;
            entry.duration = duration;
            resources.push_back(entry);
        }
        // Runs over all entries, not just the new ones, so a later call also undoes a journal
        // redirected by a test.
        for (ProbeContainer& entry : resources) {
            entry.journal = &journal;
            entry.owner = this;
        }
    }
    // Counts a missing group as 0, so tests need not tell "never played" from "all released".
    std::size_t Live(const std::string& id) const {
        const auto group = GetPlayers(id);
        return group ? group->size() : 0;
    }
};

inline bool ProbeContainer::Play(Engine::GameObject*, ProbePlayer& player) {
    if (startsNothing) {
        return false;
    }
    if (journal != nullptr) {
        journal->push_back("play:" + Id());
    }
    player.journal = journal;
    // The player may be a reused one, so its time, journal and handler are set again on each play;
    // a leftover lifetime would end it too early.
    player.elements = duration;
    player.lifetime = duration;
    player.onRelease.push_back(Player<>::PlayerEvent::Of<&ProbeContainer::OnReleased>(this));
    player.Hold();
    return true;
}

// The lookup must happen inside the handler: afterwards the controller has taken the player out of
// its group and the flag would be false.
inline void ProbeContainer::OnReleased(Player<>* player) {
    const auto group = owner->GetPlayers(player->controllerId);
    stillGroupedOnRelease = group && !group->empty();
    if (journal != nullptr) {
        journal->push_back("released:" + player->controllerId);
    }
}

} // namespace InteractionProbes
