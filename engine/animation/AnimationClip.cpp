/*
 * Turns authored curves and events into a form players can use directly, and answers which clip
 * time to show and which events an interval crosses. Loading resolves each property name to a
 * target and channel, picks each event's argument, sorts the events and stretches the length to
 * cover all keys and events. SetCurve and AddEvent keep the same rules for clips built in code. A
 * player calls CollectEvents and SampleTime each frame and passes the collected events to
 * SendAnimationEvents.
 */
#include "engine/animation/AnimationClip.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Engine {
namespace {

struct PropertyName {
    std::string_view prefix;
    AnimatedProperty property;
};

// These names match the part before the last dot; the part after it is the channel. Several
// spellings lead to one property.
constexpr PropertyName kVectorProperties[] = {
    {"localPosition", AnimatedProperty::LocalPosition},
    {"m_LocalPosition", AnimatedProperty::LocalPosition},
    {"localEulerAngles", AnimatedProperty::LocalEulerAngles},
    {"localEulerAnglesRaw", AnimatedProperty::LocalEulerAngles},
    {"rotation", AnimatedProperty::LocalEulerAngles},
    {"localScale", AnimatedProperty::LocalScale},
    {"m_LocalScale", AnimatedProperty::LocalScale},
    {"color", AnimatedProperty::Color},
    {"m_Color", AnimatedProperty::Color},
};
// These match the whole property string, since a switch has one channel and no suffix.
constexpr PropertyName kSwitchProperties[] = {
    {"active", AnimatedProperty::Active},
    {"m_IsActive", AnimatedProperty::Active},
    {"enabled", AnimatedProperty::Enabled},
    {"m_Enabled", AnimatedProperty::Enabled},
};

// The position of the letter is the channel: "y" gives 1 in "xyz", "a" gives 3 in "rgba". Anything
// but a single known letter gives -1.
int ChannelIndex(AnimatedProperty property, std::string_view channel) {
    const std::string_view names = property == AnimatedProperty::Color ? "rgba" : "xyz";
    if (channel.size() != 1) {
        return -1;
    }
    const std::size_t index = names.find(channel[0]);
    return index != std::string_view::npos ? static_cast<int>(index) : -1;
}

// Fills target and channel from the property text, and leaves the curve unchanged on failure.
// "m_LocalPosition.y" splits into a LocalPosition prefix and channel 1.
Result<void> Resolve(AnimationClipCurve& curve) {
    for (const PropertyName& name : kSwitchProperties) {
        if (curve.property == name.prefix) {
            // The path only finds an object, so the component type is needed to say whose flag is
            // meant; "active" belongs to the object itself.
            if (name.property == AnimatedProperty::Enabled && curve.component.empty()) {
                return Fail("'" + curve.property +
                            "' needs the \"component\" type whose enabled flag it drives");
            }
            curve.target = name.property;
            curve.channel = 0;
            return {};
        }
    }
    const std::string_view property = curve.property;
    const std::size_t dot = property.rfind('.');
    if (dot != std::string_view::npos) {
        for (const PropertyName& name : kVectorProperties) {
            // The channel letters depend on the property, so "color.x" and "localScale.r" both
            // fail although their prefixes are known.
            const int channel = ChannelIndex(name.property, property.substr(dot + 1));
            if (property.substr(0, dot) == name.prefix && channel >= 0) {
                curve.target = name.property;
                curve.channel = channel;
                return {};
            }
        }
    }
    return Fail(
        "unknown animated property '" + curve.property +
        "' (localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z, color.r|g|b|a, active, enabled)");
}

Value ArgumentOf(const AnimationClipEvent& event) {
    if (!event.stringParameter.empty()) {
        return event.stringParameter;
    }
    // A float of 0 counts as not set: floatParameter 0 with intParameter 3 sends the int 3.
    if (event.floatParameter != 0) {
        return event.floatParameter;
    }
    return event.intParameter;
}

// Strictly earlier, so events at the same time compare equal and keep the order they were given
// in.
bool EarlierEvent(const AnimationClipEvent& a, const AnimationClipEvent& b) {
    return a.time < b.time;
}

} // namespace

int ChannelCount(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalEulerAngles:
    case AnimatedProperty::LocalScale:
        return 3;
    case AnimatedProperty::Color:
        return 4;
    case AnimatedProperty::Active:
    case AnimatedProperty::Enabled:
        return 1;
    case AnimatedProperty::None:
        break;
    }
    return 0;
}

void AnimationClip::OnLoaded() {
    // One bad curve is logged and dropped without losing the rest of the clip. Curves that remain
    // have a resolved target and channel.
    std::erase_if(curves, [this](AnimationClipCurve& curve) {
        Result<void> resolved = Resolve(curve);
        if (!resolved) {
            Log::Error("AnimationClip '" + name() + "': curve '" + curve.path + "': " + resolved.error());
        }
        return !resolved;
    });
    for (AnimationClipEvent& event : events) {
        event.argument = ArgumentOf(event);
    }
    // Must come before CoverKeysAndEvents, which takes the last event as the latest one.
    std::stable_sort(events.begin(), events.end(), EarlierEvent);
    CoverKeysAndEvents();
}

// A failure leaves the clip as it was. Add curves before a player is enabled: Animation asks for
// one slot per curve in OnEnable and keeps that list.
Result<void> AnimationClip::SetCurve(std::string relativePath, std::string component, std::string property,
                                     AnimationCurve curve) {
    AnimationClipCurve added{std::move(relativePath), std::move(component), std::move(property),
                             std::move(curve)};
    if (Result<void> resolved = Resolve(added); !resolved) {
        return resolved;
    }
    curves.push_back(std::move(added));
    CoverKeysAndEvents();
    return {};
}

void AnimationClip::AddEvent(AnimationClipEvent event) {
    event.argument = ArgumentOf(event);
    // Inserts after events of equal time, matching the stable sort used on loading. The insertion
    // can move the stored events, so pointers from an earlier CollectEvents must not be used
    // afterwards.
    const auto at = std::upper_bound(events.begin(), events.end(), event, EarlierEvent);
    events.insert(at, std::move(event));
    CoverKeysAndEvents();
}

// Only ever lengthens: a length of 1 with a last key at 1.5 becomes 1.5, while a length of 2 stays
// 2 and holds the last values to the end. Keys are sorted by time, so the last key is the latest.
void AnimationClip::CoverKeysAndEvents() {
    for (const AnimationClipCurve& curve : curves) {
        if (curve.curve.length() > 0) {
            length = std::max(length, curve.curve[curve.curve.length() - 1].time);
        }
    }
    if (!events.empty()) {
        length = std::max(length, events.back().time);
    }
}

float AnimationClip::SampleTime(float playbackTime) const {
    if (length <= 0) {
        return 0;
    }
    if (loop) {
        // fmod keeps the sign of its input, hence the correction. With length 1, 2.5 shows 0.5,
        // -0.25 shows 0.75, and exactly 1 shows 0.
        const float wrapped = std::fmod(playbackTime, length);
        return wrapped < 0 ? wrapped + length : wrapped;
    }
    return std::clamp(playbackTime, 0.0f, length);
}

void AnimationClip::CollectEvents(float from, float to, bool includeFrom,
                                  std::vector<const AnimationClipEvent*>& out) const {
    // Backward playback collects nothing. The pointers put in `out` refer to this clip's own
    // events.
    if (events.empty() || to < from) {
        return;
    }
    // The start is excluded and the end included, so an event on the boundary between two frames
    // is sent by the first one only.
    const auto passes = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!loop || length <= 0) {
        for (const AnimationClipEvent& event : events) {
            // Event times are held within the clip, so one placed before 0 fires at the start.
            if (passes(std::clamp(event.time, 0.0f, std::max(length, 0.0f)))) {
                out.push_back(&event);
            }
        }
        return;
    }
    // Each repetition of the clip that the interval touches, in playback order.
    const float firstCycle = std::floor(from / length);
    // With length 1 and an event at 0.25, going from 0.9 to 2.3 tries 0.25, 1.25 and 2.25 and
    // takes the last two; cycle 3 starts beyond 2.3 and ends the loop.
    for (float cycle = firstCycle; cycle * length <= to; cycle += 1) {
        for (const AnimationClipEvent& event : events) {
            if (passes(cycle * length + event.time)) {
                out.push_back(&event);
            }
        }
    }
}

void SendAnimationEvents(GameObject& receiver, const std::vector<const AnimationClipEvent*>& events) {
    for (std::size_t index = 0; index < events.size(); ++index) {
        // Refers to the clip's event, not to the list's element, so it still holds if the called
        // method makes the list grow.
        const AnimationClipEvent& event = *events[index];
        if (!TypeRegistry::SendMessage(receiver, event.functionName, event.argument)) {
            Log::Error("animation event '" + event.functionName + "' on '" + receiver.name() +
                       "' has no receiver");
        }
    }
}

void RegisterAnimationClip() {
    // The resolved target and channel, and the event's argument, are left out of the fields
    // because OnLoaded works them out.
    Reflect<AnimationClipCurve>("AnimationClipCurve")
        .Field("path", &AnimationClipCurve::path)
        .Field("component", &AnimationClipCurve::component)
        .Field("property", &AnimationClipCurve::property)
        .Field("curve", &AnimationClipCurve::curve);
    Reflect<AnimationClipEvent>("AnimationClipEvent")
        .Field("time", &AnimationClipEvent::time)
        .Field("functionName", &AnimationClipEvent::functionName)
        .Field("intParameter", &AnimationClipEvent::intParameter)
        .Field("floatParameter", &AnimationClipEvent::floatParameter)
        .Field("stringParameter", &AnimationClipEvent::stringParameter);
    Reflect<AnimationClip>("AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

} // namespace Engine
