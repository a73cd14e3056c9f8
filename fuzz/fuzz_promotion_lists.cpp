// What a promotion server sends: the package list (and a package's own manifest) and the promotion
// manifest. Any text gives a list or a manifest, or version -1 / an error; no package name it accepts can
// leave the cache folder.

#include "toolkit/RegisterToolkit.hpp"
#include "toolkit/promotion/ServerLinks.hpp"
#include "toolkit/promotion/ads/AdsManifest.hpp"
#include "toolkit/promotion/pub/DownloadDatas.hpp"

#include "engine/io/SafeNames.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The manifest is read through the type registry.
    [[maybe_unused]] static const bool registered = [] {
        Brambleton::Tools::RegisterToolkit();
        return true;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const Brambleton::TovelPub::DownloadDatas list = Brambleton::TovelPub::DownloadDatas::Parse(text, &error);
    if (!error.empty() && (list.version != -1 || !list.datas.empty())) {
        __builtin_trap();
    }
    for (const auto& entry : list.datas) {
        if (!Engine::IsPlainFileName(entry.name)) {
            __builtin_trap();
        }
    }
    const Engine::Result<Brambleton::Ads::AdsManifest> manifest =
        Brambleton::Ads::AdsManifest::Parse(text, "fuzz");
    if (manifest) {
        for (const auto& button : manifest->buttons) {
            Brambleton::Tools::ServerLinks::MediaExtension(button.image);
            Brambleton::Tools::ServerLinks::IsOpenable(button.googleLink);
        }
    }
    Brambleton::Tools::ServerLinks::FileName(text);
    Brambleton::Tools::ServerLinks::IsDownloadable(text, "http://127.0.0.1:8080");
    return 0;
}
