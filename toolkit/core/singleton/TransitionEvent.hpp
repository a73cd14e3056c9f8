#pragma once
// The steps a scene transition announces, and the event record that carries one to its listeners.

#include <cstdint>

namespace Brambleton::Tools {

// Values are fixed: authored data stores them as numbers. The transition screen exposes this enumeration
// as Transition::TransitionState.
enum class TransitionState : std::int32_t {
    Closed = 0,
    Closing = 1,
    Loaded = 2,
    Open = 3,
    Opening = 4,
    PreOpening = 5,
    PreClosing = 6,
    PreLoading = 7,
    Loading = 8,
};

struct TransitionEvent {
    TransitionState state = TransitionState::Closed;
};

} // namespace Brambleton::Tools
