#pragma once
// The promotion manifest, as the promotion server serves it at <server>/manifest.json:
//   {"stamp": "<picture address>", "buttons": [{"image": ..., "googleLink": ..., "appleLink": ...,
//    "amazonLink": ...}, ...], "videos": ["<mp4 address>", ...]}
// Entry i of buttons and of videos promotes app i of the app table.

#include "engine/core/Result.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Ads {

struct AdsButton {
    std::string image;
    std::string googleLink;
    std::string appleLink;
    std::string amazonLink;
};

struct AdsManifest {
    std::string stamp;
    std::vector<AdsButton> buttons;
    std::vector<std::string> videos;

    // Reads the manifest through the type registry; all three fields must be there. `source` names the
    // text in messages.
    static Engine::Result<AdsManifest> Parse(std::string_view text, const std::string& source);
};

} // namespace Brambleton::Ads
