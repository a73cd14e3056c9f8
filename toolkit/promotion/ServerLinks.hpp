#pragma once
// What an address from a promotion server may do. Addresses to open go to a store page or a web page
// (https, or the store's own scheme); addresses to download are https, or lie on the configured server
// itself; the extension of a downloaded file comes from the address's path, from a short list.

#include <optional>
#include <string>
#include <string_view>

namespace Brambleton::Tools {

class ServerLinks {
public:
    // The store app's own scheme on Android.
    static constexpr std::string_view kStoreScheme = "market://";

    static bool IsOpenable(std::string_view address);
    // `server` is the configured base address (a setting, so trusted): the address must be https or
    // start with the server's scheme, host and port.
    static bool IsDownloadable(std::string_view address, std::string_view server);
    // ".png", ".jpg", ".jpeg" or ".mp4" as the path of the address spells it (query and fragment left
    // out), or none.
    static std::optional<std::string> MediaExtension(std::string_view address);
    // The last segment of the address's path, when it is a plain file name.
    static std::optional<std::string> FileName(std::string_view address);
};

} // namespace Brambleton::Tools
