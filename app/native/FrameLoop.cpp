#include "app/WindowSession.hpp"

namespace Brambleton::Nookfinder::App {

void RunFrames(std::unique_ptr<WindowSession> session) {
    while (true) {
        switch (session->Step()) {
        case WindowSession::Outcome::Ended:
            return;
        case WindowSession::Outcome::Background:
            // Nothing runs in the background; wait for the next event instead of spinning.
            SDL_WaitEvent(nullptr);
            break;
        case WindowSession::Outcome::Drew:
            session->WaitOutFrame();
            break;
        }
    }
}

} // namespace Brambleton::Nookfinder::App
