/*
 * Keeps a play time that Update moves forward by the frame's delta, and applies to the scene what
 * that movement passes. Activations are a state, worked out afresh from the current time; triggers
 * and signals are events, fired for the interval just covered. Objects are switched before events
 * fire, so a trigger meets its target already on, except at the end of the play, where the
 * remaining events fire first.
 */
#include "engine/timeline/TimelinePlayer.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {
namespace {

// An item at `time` fires when the play moves past it: from < time <= to.
bool Crossed(float time, float from, float to) {
    // Open at the start so that consecutive steps share no item: one at 1.0 fires in the step from
    // 0.5 to 1.0 and not in the next, which starts at 1.0.
    return from < time && time <= to;
}

// Moving "from before the start" fires the items at time 0 too.
constexpr float kBeforeStart = -1;

} // namespace

void TimelinePlayer::Play() {
    time_ = 0;
    // Must be set before FireBetween, which skips signals while the play is stopped.
    playing_ = true;
    ApplyActivations(0);
    FireBetween(kBeforeStart, 0);
}

void TimelinePlayer::Stop() {
    playing_ = false;
}

void TimelinePlayer::Advance(float seconds) {
    if (!playing_ || seconds <= 0) {
        return;
    }
    const float from = time_;
    time_ += seconds;
    if (time_ >= duration) {
        // The end: fire what is left, then wrap.
        FireBetween(from, duration);
        // With duration 2, a step of 0.5 from 1.75 reaches 2.25: items after 1.75 up to 2 fire,
        // the time becomes 0.25, and items from 0 to 0.25 fire for the new round. A zero duration
        // takes the clamped path below.
        if (wrapMode == WrapMode::Loop && duration > 0) {
            time_ -= duration;
            ApplyActivations(time_);
            FireBetween(kBeforeStart, time_);
            return;
        }
        time_ = duration;
        ApplyActivations(duration);
        // Under Hold later steps clamp to duration again and cover an empty interval, so nothing
        // fires twice.
        playing_ = wrapMode == WrapMode::Hold;
        return;
    }
    ApplyActivations(time_);
    FireBetween(from, time_);
}

void TimelinePlayer::FireBetween(float from, float to) {
    for (const TimelineTrigger& trigger : triggers) {
        if (Crossed(trigger.time, from, to) && trigger.target) {
            trigger.target->SetTrigger(trigger.trigger);
        }
    }
    for (const TimelineSignal& signal : signals) {
        // A signal may stop the play or deactivate its object; it then fires nothing more.
        if (Crossed(signal.time, from, to) && playing_) {
            signal.calls.Invoke();
        }
    }
}

void TimelinePlayer::ApplyActivations(float at) {
    for (const TimelineActivation& activation : activations) {
        if (GameObject* target = activation.target.get()) {
            // The end is exclusive: an entry ending at 2 is off at 2. When entries share a target,
            // the later in the list decides.
            const bool active = at >= activation.start && at < activation.end;
            if (target->activeSelf() != active) {
                target->SetActive(active);
            }
        }
    }
}

void TimelinePlayer::OnEnable() {
    // Runs at each enabling, so the play restarts from 0 instead of resuming where OnDisable left
    // it.
    if (playOnAwake) {
        Play();
    }
}

void TimelinePlayer::OnDisable() {
    playing_ = false;
}

void TimelinePlayer::Update() {
    Advance(Time::deltaTime());
}

void RegisterTimelinePlayer() {
    Reflect<TimelineActivation>("TimelineActivation")
        .Field("target", &TimelineActivation::target)
        .Field("start", &TimelineActivation::start)
        .Field("end", &TimelineActivation::end);
    Reflect<TimelineTrigger>("TimelineTrigger")
        .Field("target", &TimelineTrigger::target)
        .Field("time", &TimelineTrigger::time)
        .Field("trigger", &TimelineTrigger::trigger);
    Reflect<TimelineSignal>("TimelineSignal")
        .Field("time", &TimelineSignal::time)
        .Field("calls", &TimelineSignal::calls);
    Reflect<TimelinePlayer>("TimelinePlayer")
        .Base<Component>()
        .Field("duration", &TimelinePlayer::duration)
        .Field("wrapMode", &TimelinePlayer::wrapMode)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake)
        .Field("activations", &TimelinePlayer::activations)
        .Field("triggers", &TimelinePlayer::triggers)
        .Field("signals", &TimelinePlayer::signals)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop);
    RegisterEnum<TimelinePlayer::WrapMode>({{"None", TimelinePlayer::WrapMode::None},
                                            {"Hold", TimelinePlayer::WrapMode::Hold},
                                            {"Loop", TimelinePlayer::WrapMode::Loop}});
}

} // namespace Engine
