/*
 * Turns manifest text into an AdsManifest, or into an error that starts with the source name.
 * Parse checks the JSON, the outer object and the three fields in turn, then lets the codec fill
 * the record from the field tables made by RegisterAdsManifest, which therefore has to run before
 * the first Parse.
 */
#include "toolkit/promotion/ads/AdsManifest.hpp"

#include "engine/data/JsonText.hpp"
#include "engine/data/Reflect.hpp"

#include <nlohmann/json.hpp>

namespace Brambleton::Ads {

Engine::Result<AdsManifest> AdsManifest::Parse(std::string_view text, const std::string& source) {
    Engine::Result<nlohmann::json> parsed = Engine::ParseJson(text);
    if (!parsed) {
        return Engine::Fail(source + ": " + parsed.error());
    }
    const nlohmann::json& data = *parsed;
    if (!data.is_object()) {
        return Engine::Fail(source + ": a manifest is a JSON object");
    }
    // Only the presence of the key is tested: an empty "buttons" array passes, a manifest without
    // the key does not.
    for (const char* field : {"stamp", "buttons", "videos"}) {
        if (!data.contains(field)) {
            return Engine::Fail(source + ": the manifest has no '" + field + "'");
        }
    }
    AdsManifest manifest;
    Engine::LoadContext context;
    context.file = source;
    if (Engine::Result<void> read =
            Engine::Codec::ReadRecord(*Engine::TypeOf<AdsManifest>(), &manifest, data, context);
        !read) {
        return Engine::Fail(source + ": " + read.error());
    }
    return manifest;
}

void RegisterAdsManifest() {
    // These strings are the JSON keys, so renaming one changes the format that is read.
    Engine::Reflect<AdsButton>("AdsButton")
        .Field("image", &AdsButton::image)
        .Field("googleLink", &AdsButton::googleLink)
        .Field("appleLink", &AdsButton::appleLink)
        .Field("amazonLink", &AdsButton::amazonLink);
    Engine::Reflect<AdsManifest>("AdsManifest")
        .Field("stamp", &AdsManifest::stamp)
        .Field("buttons", &AdsManifest::buttons)
        .Field("videos", &AdsManifest::videos);
}

} // namespace Brambleton::Ads
