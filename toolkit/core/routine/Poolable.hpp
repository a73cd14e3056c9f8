#pragma once
// A per-frame step for the routine holder: called once a frame, it returns true to be called again.
// Steps are equal when they run the same operation on the same object; that is how one is released.
//
//   CoroutineHolder::HoldPoolable(Poolable::Of<&Fade::Step>(this));
//   CoroutineHolder::ReleasePoolable(Poolable::Of<&Fade::Step>(this));

#include "toolkit/core/routine/Delegate.hpp"

namespace Brambleton::Tools {

using Poolable = Delegate<bool()>;

} // namespace Brambleton::Tools
