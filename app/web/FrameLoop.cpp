#include "app/WindowSession.hpp"

#include <emscripten/emscripten.h>

namespace Brambleton::Nookfinder::App {
namespace {

// The game has ended ("Leave the game", or the window closed): the page says goodbye rather than
// leave a still canvas.
EM_JS(void, ShowEndedPage, (), {
    if (Module.onGameEnded) {
        Module.onGameEnded();
    }
});

void StepFrame(void* opaque) {
    auto* session = static_cast<WindowSession*>(opaque);
    if (session->Step() == WindowSession::Outcome::Ended) {
        emscripten_cancel_main_loop();
        delete session;
        ShowEndedPage();
    }
}

} // namespace

// The browser paces the frames (one per animation frame) and stops them in a hidden tab, so the session
// neither waits out a frame nor for events; its state is on the heap, as this returns at once.
void RunFrames(std::unique_ptr<WindowSession> session) {
    emscripten_set_main_loop_arg(StepFrame, session.release(), 0, false);
}

} // namespace Brambleton::Nookfinder::App
