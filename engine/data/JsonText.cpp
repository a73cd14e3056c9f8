/*
 * Shortens a JSON value to 60 bytes of text for messages, replacing invalid UTF-8 instead of
 * throwing.
 */
#include "engine/data/JsonText.hpp"

namespace Engine {

std::string JsonExcerpt(const nlohmann::json& value) {
    constexpr std::size_t kLength = 60;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLength) {
        text.resize(kLength);
        text += "...";
    }
    return text;
}

} // namespace Engine
