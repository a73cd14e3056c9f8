#pragma once
// JSON text into a document, for every data file the engine reads: nesting is bounded, and every failure
// (syntax, a number that overflows, nesting too deep) is an error value, never an exception.

#include "engine/core/Result.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

// Far deeper than any file of ours; shallow enough that readers which recurse over a document are safe.
inline constexpr int kMaxJsonDepth = 256;
inline constexpr std::size_t kMaxReason = 160;

// The error says what is wrong and where ("not valid JSON: ..."), without the file's name. Document is
// nlohmann::json, or nlohmann::ordered_json for tools that write a file back in its own key order.
template <typename Document = nlohmann::json>
Result<Document> ParseJson(std::string_view text) {
    // The library takes a NUL byte for the end of the text and ignores whatever follows it; JSON has no
    // place for one, in a value or after it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return Fail("not valid JSON: a NUL byte at offset " + std::to_string(nul));
    }
    bool tooDeep = false;
    const typename Document::parser_callback_t bound = [&tooDeep](int depth, typename Document::parse_event_t,
                                                                  Document&) {
        tooDeep = tooDeep || depth > kMaxJsonDepth;
        return !tooDeep;
    };
    try {
        Document document = Document::parse(text, bound);
        if (tooDeep) {
            return Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        return document;
    } catch (const typename Document::exception& error) {
        // The library quotes the text it read last, which can be a whole line.
        std::string reason = error.what();
        if (reason.size() > kMaxReason) {
            reason.resize(kMaxReason);
            reason += "...";
        }
        return Fail("not valid JSON: " + reason);
    }
}

// A short form of a value for messages: its JSON text, cut after a few dozen characters.
std::string JsonExcerpt(const nlohmann::json& value);

} // namespace Engine
