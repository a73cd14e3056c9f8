#pragma once
// Snapshots of what an Animator layer plays: a state (current or next) and the transition between them.

#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0; // of "LayerName.StateName"
    int tagHash = 0;
    float length = 0;         // seconds of one pass of the state's clip (1 without a clip)
    float normalizedTime = 0; // passes played: the integer part counts completed loops
    float speed = 0;
    bool loop = false;

    // True for the state's short name or its "LayerName.StateName" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorTransitionInfo {
    float duration = 0;       // seconds
    float normalizedTime = 0; // progress from 0 to 1
    bool anyState = false;
};

} // namespace Engine
