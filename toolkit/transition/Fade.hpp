#pragma once
// A timed callback: reports progress from 0 to 1 every frame for a given time, then calls its end once.
// It runs as a per-frame step of the routine holder and stops when destroyed.

#include <functional>

namespace Brambleton::Tools {

class Fade {
public:
    using Update = std::function<void(float progress)>;
    using End = std::function<void()>;

    Fade() = default;
    ~Fade();
    Fade(const Fade&) = delete;
    Fade& operator=(const Fade&) = delete;

    // (Re)starts the countdown of `time` seconds with these callbacks; either may be empty.
    void Start(float time, Update update, End end);

private:
    bool Step();
    float Progress() const;

    bool _started = false;
    float _timer = 0;
    float _maxTime = 0;
    Update _update;
    End _end;
};

} // namespace Brambleton::Tools
