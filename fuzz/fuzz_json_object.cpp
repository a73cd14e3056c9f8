// The JSON object reader: any text is parsed, and read as templates and data assets through the type
// registry of the whole game, without a crash. Seeded with the content's own files.

#include "game/RegisterGame.hpp"

#include "engine/data/JsonText.hpp"
#include "engine/data/ObjectReader.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The content folder, for the templates and assets that inputs name.
    static Engine::Runtime* runtime = [] {
        Brambleton::Nookfinder::RegisterGame();
        return new Engine::Runtime();
    }();
    (void)runtime;
    Engine::Result<nlohmann::json> parsed =
        Engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        return 0;
    }
    // A scene's objects are read one by one as templates, so none of them joins a scene and wakes.
    if (parsed->is_object() && parsed->contains("objects") && (*parsed)["objects"].is_array()) {
        for (const nlohmann::json& object : (*parsed)["objects"]) {
            (void)Engine::ReadTemplate(nlohmann::json{{"object", object}}, "fuzz");
        }
    } else if (parsed->is_object() && parsed->contains("object")) {
        (void)Engine::ReadTemplate(*parsed, "fuzz");
    } else {
        (void)Engine::ReadDataAsset(*parsed, "fuzz");
    }
    return 0;
}
