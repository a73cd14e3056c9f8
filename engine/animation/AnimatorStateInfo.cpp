/*
 * Answers name and tag questions about a state snapshot by hashing the given text and comparing it
 * with the stored hashes.
 */
#include "engine/animation/AnimatorStateInfo.hpp"

#include "engine/animation/Animator.hpp"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return Animator::StringToHash(tag) == tagHash;
}

} // namespace Engine
