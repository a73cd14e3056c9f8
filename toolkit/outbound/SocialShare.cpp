/*
 * Remembers the last non-empty text and copies it to the clipboard at the end of the frame.
 * `onCopied` runs only after a successful copy; empty text or a clipboard error is logged and ends
 * the attempt.
 */
#include "toolkit/outbound/SocialShare.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/Application.hpp"

namespace Brambleton::Tools {
namespace {

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the wait suspends it.
Engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await Engine::WaitForEndOfFrame{};
    action();
}

} // namespace

void SocialShare::Share(const std::string& message) {
    if (!message.empty()) {
        _body = message;
    }
    // It works on copies, so it belongs to no object and always runs.
    CoroutineHolder::HoldCoroutine(
        AtEndOfFrame([body = _body, onCopied = onCopied] {
            if (body.empty()) {
                Engine::Log::Warning("SocialShare: nothing to share");
                return;
            }
            if (Engine::Result<void> copied = Engine::Application::SetClipboardText(body); !copied) {
                Engine::Log::Error("SocialShare: " + copied.error());
                return;
            }
            Engine::Log::Info("SocialShare: the link is on the clipboard: " + body);
            if (onCopied) {
                onCopied(body);
            }
        }),
        nullptr);
}

} // namespace Brambleton::Tools
