/*
 * Counts a timer down once per frame: Start holds Step on the CoroutineHolder, and Step's return
 * value tells whether it goes on.
 */
#include "toolkit/transition/Fade.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/runtime/Time.hpp"

#include <algorithm>
#include <utility>

namespace Brambleton::Tools {

Fade::~Fade() {
    if (_started) {
        CoroutineHolder::ReleasePoolable(Poolable::Of<&Fade::Step>(this));
    }
}

void Fade::Start(float time, Update update, End end) {
    _update = std::move(update);
    _end = std::move(end);
    _timer = _maxTime = time;
    if (!_started) {
        _started = true;
        CoroutineHolder::HoldPoolable(Poolable::Of<&Fade::Step>(this));
    }
}

bool Fade::Step() {
    _timer -= Engine::Time::deltaTime();
    if (_update) {
        _update(Progress());
    }
    if (_timer > 0) {
        return true;
    }
    _started = false;
    _update = nullptr;
    // _end is emptied before the call, so callbacks given to a Start made inside it are not wiped
    // afterwards.
    const End end = std::exchange(_end, nullptr);
    if (end) {
        end();
    }
    // An end callback that starts the fade again keeps this step going.
    return _started;
}

// With 2 seconds set and 0.5 left this gives 0.75; a time of zero or less counts as complete.
float Fade::Progress() const {
    return _maxTime > 0 ? std::clamp(1 - _timer / _maxTime, 0.f, 1.f) : 1.f;
}

} // namespace Brambleton::Tools
