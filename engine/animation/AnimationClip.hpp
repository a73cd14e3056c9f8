#pragma once
// A data asset of keyframe curves bound to properties of an object tree, with events that call
// registered methods when playback passes their time. Played by Animator states and by Animation.
//
// {"type": "AnimationClip", "length": 1.0, "loop": false,
//  "curves": [{"path": "Body/Image", "component": "", "property": "localScale.x",
//              "curve": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...]}}],
//  "events": [{"time": 0.5, "functionName": "FireAll", "intParameter": 0, "floatParameter": 0,
//              "stringParameter": ""}]}
//
// "path" is relative to the animated object ("" is the object itself). Properties: localPosition.x|y|z,
// localEulerAngles.x|y|z (alias rotation.x|y|z), localScale.x|y|z, color.r|g|b|a (of the first component
// that is an IColorTarget, or of the "component" type), active (of the object: > 0.5 is active), enabled
// (of the "component" type: > 0.5 is enabled). Unity's serialised names (m_LocalPosition.x,
// localEulerAnglesRaw.x, m_LocalScale.x, m_Color.r, m_IsActive, m_Enabled) are accepted too.
// "length" 0 (the default) means the time of the last key or event.

#include "engine/animation/AnimationCurve.hpp"
#include "engine/core/Result.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Value.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatedProperty : std::uint8_t {
    None,
    LocalPosition,
    LocalEulerAngles,
    LocalScale,
    Color,
    Active,
    Enabled
};

// Channels a property has (3 for vectors, 4 for colours, 1 for switches).
int ChannelCount(AnimatedProperty property);

struct AnimationClipCurve {
    std::string path;
    std::string component; // registered type name; needed for "enabled", optional for colours
    std::string property;
    AnimationCurve curve;

    // Worked out from `property` when the clip is loaded.
    AnimatedProperty target = AnimatedProperty::None;
    int channel = 0;
};

struct AnimationClipEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;

    // The argument handed to the method: the string when one is set, else the float when it is not 0,
    // else the int (methods convert between int and float).
    Value argument;
};

class AnimationClip : public DataAsset {
public:
    float length = 0;
    bool loop = false;
    std::vector<AnimationClipCurve> curves;
    std::vector<AnimationClipEvent> events;

    bool isLooping() const { return loop; }

    // Adds a curve made in code; fails for an unknown property name.
    Result<void> SetCurve(std::string relativePath, std::string component, std::string property,
                          AnimationCurve curve);
    void AddEvent(AnimationClipEvent event);

    // The clip time shown at a playback time: wrapped when looping, else held within [0, length].
    float SampleTime(float playbackTime) const;
    // Appends the events that playback passes going from `from` to `to` (from < to), each once per
    // crossing, loop repetitions included; `includeFrom` also takes an event exactly at `from`.
    void CollectEvents(float from, float to, bool includeFrom,
                       std::vector<const AnimationClipEvent*>& out) const;

    void OnLoaded() override;

private:
    // Makes `length` reach the last key and event.
    void CoverKeysAndEvents();
};

class GameObject;

// Calls each event's method on the receiver's components, in order; an event nobody takes is logged.
// The list is read by index, so a called method may append to it.
void SendAnimationEvents(GameObject& receiver, const std::vector<const AnimationClipEvent*>& events);

} // namespace Engine
