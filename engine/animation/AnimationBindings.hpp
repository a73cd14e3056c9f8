#pragma once
// Where the curves of clips write on an animated object tree. Every bound property channel is a slot of
// a flat float array; players sample clips into such arrays and apply them in one pass.

#include "engine/animation/AnimationClip.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

class AnimationBindings {
public:
    // Forgets every binding; later clips bind below root.
    void Reset(GameObject* root);
    // Binds the clip's curves, returning one slot per curve (-1 where the target is missing; logged).
    std::vector<int> Bind(const AnimationClip& clip);

    std::size_t slotCount() const { return defaults_.size(); }
    // The values found on the objects when each property was bound.
    const std::vector<float>& defaults() const { return defaults_; }
    // 1 for the slots some bound curve writes (a property's other channels keep their current values).
    const std::vector<std::uint8_t>& animated() const { return animated_; }

    // Writes the clip's value at clipTime into the slots of its curves and marks them.
    static void Sample(const AnimationClip& clip, const std::vector<int>& slots, float clipTime,
                       float* values, std::uint8_t* written);
    // Sets the marked slots on the objects.
    void Apply(const float* values, const std::uint8_t* written) const;

private:
    struct Target {
        Ref<Object> object; // a Transform, GameObject or Component, by property
        AnimatedProperty property = AnimatedProperty::None;
        int firstSlot = 0;
    };

    Object* FindObject(const AnimationClipCurve& curve) const;
    int SlotOf(Object& object, AnimatedProperty property, int channel);
    static void Read(const Target& target, float* channels);
    static void Write(const Target& target, const float* channels);

    Ref<GameObject> root_;
    std::vector<Target> targets_;
    std::vector<float> defaults_;
    std::vector<std::uint8_t> animated_;
};

} // namespace Engine
