/*
 * Connects clip curves to the live objects they animate by way of numbered slots in flat arrays
 * that the player owns. Bind resolves each curve to an object and property, and gives that pair a
 * run of consecutive slots, one per channel, shared by the clips that animate it. Sample fills and
 * marks slots without touching the objects, and Apply later writes each property once from the
 * marked ones. Slot numbers hold only until the next Reset.
 */
#include "engine/animation/AnimationBindings.hpp"

#include "engine/animation/IColorTarget.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Engine {
namespace {

// With a type name, only that type's component will do, and it must also be an IColorTarget;
// without one, the first colour target in component order is taken. An unknown type or absent
// component gives null, since dynamic_cast of null is null.
Component* FindColorTarget(const GameObject& object, const std::string& typeName) {
    if (!typeName.empty()) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        Component* component = type != nullptr ? object.GetComponent(*type) : nullptr;
        return dynamic_cast<IColorTarget*>(component) != nullptr ? component : nullptr;
    }
    for (const auto& component : object.components()) {
        if (dynamic_cast<IColorTarget*>(component.get()) != nullptr) {
            return component.get();
        }
    }
    return nullptr;
}

Vector3 VectorOf(const float* channels) {
    return {channels[0], channels[1], channels[2]};
}

void Spread(Vector3 vector, float* channels) {
    for (int channel = 0; channel < 3; ++channel) {
        channels[channel] = vector[channel];
    }
}

} // namespace

void AnimationBindings::Reset(GameObject* root) {
    root_ = root;
    targets_.clear();
    defaults_.clear();
    animated_.clear();
}

std::vector<int> AnimationBindings::Bind(const AnimationClip& clip) {
    std::vector<int> slots;
    slots.reserve(clip.curves.size());
    for (const AnimationClipCurve& curve : clip.curves) {
        Object* object = FindObject(curve);
        if (object == nullptr) {
            Log::Warning("AnimationClip '" + clip.name() + "' on '" +
                         (root_ ? root_->name() : std::string("?")) + "': nothing at '" + curve.path +
                         "' has '" + curve.property + "'" +
                         (curve.component.empty() ? "" : " of " + curve.component));
            // The placeholder keeps the list parallel to clip.curves, since Sample pairs slot and
            // curve by index.
            slots.push_back(-1);
            continue;
        }
        slots.push_back(SlotOf(*object, curve.target, curve.channel));
    }
    return slots;
}

// The kind of object returned here must match the casts in Read and Write: a Transform for
// vectors, the GameObject for Active, a Component for Enabled and Color. An empty path means the
// root itself.
Object* AnimationBindings::FindObject(const AnimationClipCurve& curve) const {
    GameObject* root = root_.get();
    if (root == nullptr) {
        return nullptr;
    }
    Transform* transform = curve.path.empty() ? root->transform() : root->transform()->Find(curve.path);
    if (transform == nullptr) {
        return nullptr;
    }
    GameObject& object = *transform->gameObject();
    switch (curve.target) {
    case AnimatedProperty::LocalPosition:
    case AnimatedProperty::LocalEulerAngles:
    case AnimatedProperty::LocalScale:
        return transform;
    case AnimatedProperty::Active:
        return &object;
    case AnimatedProperty::Enabled: {
        const TypeInfo* type = TypeRegistry::Instance().Find(curve.component);
        return type != nullptr ? object.GetComponent(*type) : nullptr;
    }
    case AnimatedProperty::Color:
        return FindColorTarget(object, curve.component);
    case AnimatedProperty::None:
        break;
    }
    return nullptr;
}

// Looks for an existing run first, so two clips that move the same property share slots. If
// localPosition.y is bound first, it gets the run 0 to 2 and slot 1; color.a bound next starts at
// 3 and gets slot 6.
int AnimationBindings::SlotOf(Object& object, AnimatedProperty property, int channel) {
    for (const Target& target : targets_) {
        if (target.property == property && target.object.get() == &object) {
            animated_[static_cast<std::size_t>(target.firstSlot + channel)] = 1;
            return target.firstSlot + channel;
        }
    }
    // The run starts at the current end of defaults_, so this size has to be read before the new
    // channels are appended.
    const Target added{&object, property, static_cast<int>(defaults_.size())};
    targets_.push_back(added);
    float channels[4] = {};
    Read(added, channels);
    defaults_.insert(defaults_.end(), channels, channels + ChannelCount(property));
    animated_.resize(defaults_.size(), 0);
    // Only the channel a curve drives is marked; its neighbours have slots and defaults but stay
    // 0.
    animated_[static_cast<std::size_t>(added.firstSlot + channel)] = 1;
    return added.firstSlot + channel;
}

void AnimationBindings::Sample(const AnimationClip& clip, const std::vector<int>& slots, float clipTime,
                               float* values, std::uint8_t* written) {
    // Curves added to the clip after it was bound have no slot yet and are passed over.
    const std::size_t count = std::min(slots.size(), clip.curves.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (const int slot = slots[index]; slot >= 0) {
            values[slot] = clip.curves[index].curve.Evaluate(clipTime);
            written[slot] = 1;
        }
    }
}

void AnimationBindings::Apply(const float* values, const std::uint8_t* written) const {
    for (const Target& target : targets_) {
        const int count = ChannelCount(target.property);
        int writtenCount = 0;
        for (int channel = 0; channel < count; ++channel) {
            // Flags are summed, so they must be exactly 0 or 1 for the comparison with count to
            // hold.
            writtenCount += written[target.firstSlot + channel];
        }
        if (writtenCount == 0 || target.object.get() == nullptr) {
            continue;
        }
        float channels[4] = {};
        // A partly animated property takes its other channels from the object: with only y written
        // as 7, a position of (5, 2, 0) becomes (5, 7, 0). When all channels are written, the read
        // is skipped.
        if (writtenCount < count) {
            Read(target, channels);
        }
        for (int channel = 0; channel < count; ++channel) {
            if (written[target.firstSlot + channel] != 0) {
                channels[channel] = values[target.firstSlot + channel];
            }
        }
        Write(target, channels);
    }
}

// Expects a live object, which SlotOf and Apply ensure. Channels beyond the property's own count
// are left as they were.
void AnimationBindings::Read(const Target& target, float* channels) {
    Object* object = target.object.get();
    switch (target.property) {
    case AnimatedProperty::LocalPosition:
        Spread(static_cast<Transform*>(object)->localPosition(), channels);
        break;
    case AnimatedProperty::LocalEulerAngles:
        Spread(static_cast<Transform*>(object)->localEulerAngles(), channels);
        break;
    case AnimatedProperty::LocalScale:
        Spread(static_cast<Transform*>(object)->localScale(), channels);
        break;
    case AnimatedProperty::Color: {
        const Color color = dynamic_cast<IColorTarget*>(object)->color();
        channels[0] = color.r;
        channels[1] = color.g;
        channels[2] = color.b;
        channels[3] = color.a;
        break;
    }
    case AnimatedProperty::Active:
        channels[0] = static_cast<GameObject*>(object)->activeSelf() ? 1.0f : 0.0f;
        break;
    case AnimatedProperty::Enabled:
        channels[0] = static_cast<Component*>(object)->enabled() ? 1.0f : 0.0f;
        break;
    case AnimatedProperty::None:
        break;
    }
}

void AnimationBindings::Write(const Target& target, const float* channels) {
    Object* object = target.object.get();
    switch (target.property) {
    case AnimatedProperty::LocalPosition:
        static_cast<Transform*>(object)->SetLocalPosition(VectorOf(channels));
        break;
    case AnimatedProperty::LocalEulerAngles:
        static_cast<Transform*>(object)->SetLocalEulerAngles(VectorOf(channels));
        break;
    case AnimatedProperty::LocalScale:
        static_cast<Transform*>(object)->SetLocalScale(VectorOf(channels));
        break;
    case AnimatedProperty::Color:
        dynamic_cast<IColorTarget*>(object)->SetColor({channels[0], channels[1], channels[2], channels[3]});
        break;
    // A curve may pass through values between 0 and 1: 0.5 still means off, 0.6 means on.
    case AnimatedProperty::Active:
        static_cast<GameObject*>(object)->SetActive(channels[0] > 0.5f);
        break;
    case AnimatedProperty::Enabled:
        static_cast<Component*>(object)->SetEnabled(channels[0] > 0.5f);
        break;
    case AnimatedProperty::None:
        break;
    }
}

} // namespace Engine
