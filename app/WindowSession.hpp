#pragma once
// The game in a real window, one frame at a time: SDL events in, a frame out, standing still while the
// application is in the background. The desktop loop and the browser's animation frames both call
// `Step`, so everything a frame needs lives here rather than on a loop's stack.

#include "app/CommandLine.hpp"
#include "engine/core/Result.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Runtime.hpp"

#include <SDL.h>

#include <memory>

namespace Brambleton::Nookfinder::App {

// Real seconds between two laps, and what is left of the display's frame time.
class FrameClock {
public:
    explicit FrameClock(int refreshRate);
    float Lap();
    // Waits out the rest of the frame: presenting waits for the display only where it gives vsync, and
    // elsewhere a loop would spin.
    void WaitOutFrame() const;

private:
    Uint64 last_;
    Uint64 frameTicks_;
};

class WindowSession {
public:
    enum class Outcome {
        Drew,       // a frame ran
        Background, // nothing ran: the application is in the background
        Ended,      // the window closed or the game asked to quit
    };

    // The window, the sound and the first scene; the problem logged when any of them fails.
    static Engine::Result<std::unique_ptr<WindowSession>> Open(const CommandLine& line);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    Outcome Step();
    void WaitOutFrame() const { clock_.WaitOutFrame(); }

private:
    WindowSession(std::unique_ptr<Engine::Runtime> runtime, std::unique_ptr<Engine::RenderSystem> graphics);

    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::RenderSystem> graphics_;
    Engine::SdlEvents events_;
    FrameClock clock_;
    bool background_ = false;
};

// Runs the session's frames until it ends: a loop on the desktop; in the browser, the page's animation
// frames, after which this returns at once and the session lives on until the game ends.
void RunFrames(std::unique_ptr<WindowSession> session);

} // namespace Brambleton::Nookfinder::App
