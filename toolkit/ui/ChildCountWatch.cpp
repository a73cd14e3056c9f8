/*
 * Alternates between resizing and waiting until the child count differs from the stored one; the
 * started flag turns a second run away until Reset clears it.
 */
#include "toolkit/ui/ChildCountWatch.hpp"

namespace Brambleton::Tools {

Engine::Routine ChildCountWatch::Run(const Engine::Transform& container, std::function<void()> resize) {
    if (started_) {
        co_return;
    }
    started_ = true;
    co_await Engine::NextFrame{};
    while (!abort) {
        // Stored before the resize, so a child it adds counts as a change.
        count = container.childCount();
        resize();
        Engine::WaitUntil changed{[this, &container] { return container.childCount() != count; }};
        co_await changed;
    }
    Reset();
}

void ChildCountWatch::Reset() {
    started_ = false;
    abort = false;
}

} // namespace Brambleton::Tools
