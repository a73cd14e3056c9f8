/*
 * Turns an authored selector into play, pause, resume or abort calls on a controller, or on each
 * registered live copy of an interaction. Fire settles the condition and delay, FireAll walks the
 * selected ids, and FireItem either performs the action at once or queues it. The queue is counted
 * down by Timer, a per-frame step held only while actions are pending. Pause, Resume and Abort act
 * on the queue and also send their own action to the targets without delay.
 */
#include "toolkit/interaction/Selector.hpp"

#include "toolkit/core/extensions/IsNull.hpp"
#include "toolkit/interaction/InteractablePrefab.hpp"
#include "toolkit/interaction/InteractionController.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

// The range test relies on Default and Percentage being the lowest and highest values; a condition
// added outside them would be rejected.
bool IsKnown(Selector::Conditions condition) {
    return condition >= Selector::Conditions::Default && condition <= Selector::Conditions::Percentage;
}

bool IsKnown(Selector::PlayType type) {
    return type >= Selector::PlayType::Play && type <= Selector::PlayType::Abort;
}

// A draw in [0, 1] at or under the probability.
bool Chance(float probability) {
    // Equality counts, so a probability of 1 always passes, and 0 passes only on a draw of exactly
    // 0.
    return Engine::Random::value() <= probability;
}

} // namespace

// Copies the authored fields only. The timer step is bound to one object's address, so a copy
// starts with no queue and not running.
Selector::Selector(const Selector& other)
    : typeCondition(other.typeCondition), min(other.min), max(other.max), controller(other.controller),
      useGlobal(other.useGlobal), selectedValues(other.selectedValues) {}

// This selector keeps its own queue and running flag. Actions already queued hold an index into
// the list replaced here, which is why Perform checks that index again.
Selector& Selector::operator=(const Selector& other) {
    typeCondition = other.typeCondition;
    min = other.min;
    max = other.max;
    controller = other.controller;
    useGlobal = other.useGlobal;
    selectedValues = other.selectedValues;
    return *this;
}

Selector::~Selector() {
    // The holder would otherwise go on calling Timer on a destroyed selector.
    if (running) {
        CoroutineHolder::ReleasePoolable(Poolable::Of<&Selector::Timer>(this));
    }
}

void Selector::Fire() {
    // Firing also lifts a pause, so actions queued earlier start counting down again.
    paused = false;
    if (Extensions::IsNull(controller)) {
        return;
    }
    float delay = 0;
    switch (typeCondition) {
    case Conditions::Default:
        break;
    case Conditions::Timed:
        delay = min;
        break;
    case Conditions::RangeTimed:
        // Drawn once per Fire, so all entries and copies share the same delay.
        delay = Engine::Random::Range(min, max);
        break;
    case Conditions::Percentage:
        // Here `min` is a probability, not a time: at 0.25 about one Fire in four goes through,
        // with no delay.
        if (!Chance(min)) {
            return;
        }
        break;
    default:
        return;
    }
    FireAll(delay);
}

void Selector::Pause() {
    // Freezes the queue, since Timer stops counting while this is set; the forced action then
    // pauses what is already playing.
    paused = true;
    Fire_ForceType(PlayType::Pause);
}

void Selector::Resume() {
    paused = false;
    Fire_ForceType(PlayType::Resume);
}

void Selector::Abort() {
    // Drops actions not yet started, even if the forced abort below reaches no target.
    delayed.clear();
    Fire_ForceType(PlayType::Abort);
}

// Lifetimes of 2 and 5 give 5, while a single -1 makes the whole result -1, meaning endless.
float Selector::GetLifetime() const {
    Controller<>* target = controller.get();
    if (target == nullptr) {
        return 0;
    }
    float longest = 0;
    for (const SelectionPlayType& selection : selectedValues) {
        const float lifetime = target->GetLifetime(selection.selectedValue);
        if (lifetime == -1) {
            return -1;
        }
        longest = std::max(longest, lifetime);
    }
    return longest;
}

// Queued lifetimes shrink each tick, so this is the longest time still to wait, or 0 with an empty
// queue.
float Selector::GetDelay() const {
    float longest = 0;
    for (const TimerObject& pending : delayed) {
        longest = std::max(longest, pending.lifetime);
    }
    return longest;
}

void Selector::FireAll(float delay) {
    for (std::size_t entry = 0; entry < selectedValues.size(); ++entry) {
        if (selectedValues[entry].selectedValue.empty()) {
            continue;
        }
        const PlayType type = selectedValues[entry].playType;
        if (!useGlobal) {
            FireItem(controller.get(), type, entry, delay);
        } else if (std::vector<Engine::Ref<InteractionController>>* copies = GlobalFire()) {
            // The size is read again on each turn because an action may register further copies. A
            // copy that reads as null is dropped later by Perform.
            for (std::size_t index = 0; index < copies->size(); ++index) {
                FireItem((*copies)[index].get(), type, entry, delay);
            }
        }
    }
}

// Replaces each entry's own play type with the given one and ignores the timed delays, but a
// Percentage condition makes a new draw.
void Selector::Fire_ForceType(PlayType type) {
    if (Extensions::IsNull(controller) || !IsKnown(typeCondition)) {
        return;
    }
    if (typeCondition == Conditions::Percentage && !Chance(min)) {
        return;
    }
    FireAll_ForceType(type);
}

void Selector::FireAll_ForceType(PlayType type) {
    for (std::size_t entry = 0; entry < selectedValues.size(); ++entry) {
        if (selectedValues[entry].selectedValue.empty()) {
            continue;
        }
        if (!useGlobal) {
            FireItem(controller.get(), type, entry, 0);
        } else if (std::vector<Engine::Ref<InteractionController>>* copies = GlobalFire()) {
            for (std::size_t index = 0; index < copies->size(); ++index) {
                FireItem((*copies)[index].get(), type, entry, 0);
            }
        }
    }
}

void Selector::FireItem(Controller<>* fireController, PlayType type, std::size_t entry, float delay) {
    TimerObject action{delay, fireController, type, entry};
    // An unknown play type falls back to Play on the selector's own controller, even when a global
    // copy was passed in.
    if (!IsKnown(type)) {
        action.target = controller;
        action.type = PlayType::Play;
    }
    // Only an exact 0 acts within this call. A negative delay is queued and comes due on the next
    // unpaused tick.
    if (delay == 0) {
        Perform(action);
        return;
    }
    delayed.push_back(action);
    // One held step serves the whole queue, so it is not held again while running.
    if (!running) {
        running = true;
        CoroutineHolder::HoldPoolable(Poolable::Of<&Selector::Timer>(this));
    }
}

// Null means there is nothing to fire: no registry, a controller that is not an interaction, or a
// name that is not a key.
std::vector<Engine::Ref<InteractionController>>* Selector::GlobalFire() const {
    InteractablePrefab* registry = InteractablePrefab::GetDefaultData();
    auto* interaction = dynamic_cast<InteractionController*>(controller.get());
    if (registry == nullptr || interaction == nullptr) {
        return nullptr;
    }
    const std::string name = registry->GetName(interaction);
    return name.empty() ? nullptr : registry->GetTriggerInteraction(name);
}

bool Selector::Timer() {
    const float deltaTime = Engine::Time::deltaTime();
    for (std::size_t index = 0; index < delayed.size() && !paused;) {
        // A delay of 0.05 with ticks of 0.02 goes to 0.03, 0.01, then -0.01, and so runs on the
        // third tick.
        delayed[index].lifetime -= deltaTime;
        if (delayed[index].lifetime > 0) {
            ++index;
            continue;
        }
        // Taken out before it runs: the action may fire or abort this selector, changing the list.
        const TimerObject due = delayed[index];
        delayed.erase(delayed.begin() + static_cast<std::ptrdiff_t>(index));
        // The index stays put because the next action has moved into this slot. `paused` is tested
        // again each turn, so an action that pauses this selector stops the walk.
        Perform(due);
    }
    // Worked out after the walk, so actions queued by Perform keep the step alive. While paused
    // with actions pending, it also stays held.
    running = !delayed.empty();
    return running;
}

void Selector::Perform(const TimerObject& action) const {
    Controller<>* target = action.target.get();
    // The target may be gone, or the list shorter, by the time a delayed action comes due.
    if (target == nullptr || action.entry >= selectedValues.size()) {
        return;
    }
    const std::string& selection = selectedValues[action.entry].selectedValue;
    switch (action.type) {
    case PlayType::Play:
        target->Play(selection);
        break;
    case PlayType::Pause:
        target->Pause(selection);
        break;
    case PlayType::Resume:
        target->Resume(selection);
        break;
    case PlayType::Abort:
        target->Abort(selection);
        break;
    }
}

void RegisterSelector() {
    Engine::Reflect<Selector::SelectionPlayType>("SelectionPlayType")
        .Field("selectedValue", &Selector::SelectionPlayType::selectedValue)
        .Field("playType", &Selector::SelectionPlayType::playType);
    Engine::Reflect<Selector>("Selector")
        .Field("typeCondition", &Selector::typeCondition)
        .Field("min", &Selector::min)
        .Field("max", &Selector::max)
        .Field("controller", &Selector::controller)
        .Field("useGlobal", &Selector::useGlobal)
        .Field("selectedValues", &Selector::selectedValues);
    // These names and the bounds in IsKnown must both cover a newly added value.
    Engine::RegisterEnum<Selector::Conditions>({{"Default", Selector::Conditions::Default},
                                                {"Timed", Selector::Conditions::Timed},
                                                {"RangeTimed", Selector::Conditions::RangeTimed},
                                                {"Percentage", Selector::Conditions::Percentage}});
    Engine::RegisterEnum<Selector::PlayType>({{"Play", Selector::PlayType::Play},
                                              {"Pause", Selector::PlayType::Pause},
                                              {"Resume", Selector::PlayType::Resume},
                                              {"Abort", Selector::PlayType::Abort}});
}

} // namespace Brambleton::Tools
