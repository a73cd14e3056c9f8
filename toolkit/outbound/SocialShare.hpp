#pragma once
// Shares a text (the game's store link) at the end of the frame. Where the platform has a share sheet
// (Android's send intent) it belongs there; on a desktop, which has none, the text goes on the clipboard
// and the caller is told, so it can say so.

#include <functional>
#include <string>

namespace Brambleton::Tools {

class SocialShare {
public:
    explicit SocialShare(std::string body = {}) : _body(std::move(body)) {}

    // Called once the text is on the clipboard, with the text.
    std::function<void(const std::string&)> onCopied;

    // An empty message shares the last text (or the default one).
    void Share(const std::string& message);
    const std::string& body() const { return _body; }

private:
    std::string _body;
};

} // namespace Brambleton::Tools
