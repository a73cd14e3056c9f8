#pragma once
// Reads an MS-NRBF stream into its object graph, bounded by the input and by a budget: every length is
// checked against the bytes that remain, nesting and array lengths are capped, the graph's elements
// (libraries, class members, objects and values) are counted against the caller's budget before anything is
// allocated for them, and any damage is an error naming the byte offset. Supported: the records NrbfWriter
// writes; Int32 is the only primitive value type.

#include "engine/core/Result.hpp"
#include "engine/serialization/NrbfRecords.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};
// An object of the graph by id; objects written inline are referred to by their own (often negative) id.
struct NrbfReference {
    std::int32_t id = 0;
    bool operator==(const NrbfReference&) const = default;
};
using NrbfValue = std::variant<NrbfNull, std::int32_t, NrbfReference>;

// A class instance (members in layout order) or a one-dimensional array (elements in order).
struct NrbfObject {
    bool isArray = false;
    std::size_t layoutIndex = 0; // class: index into NrbfGraph::layouts
    NrbfMemberType elementType;  // array
    std::vector<NrbfValue> values;
};

struct NrbfGraph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, std::string> libraries;
    std::deque<NrbfClassLayout> layouts; // a deque, so that reading more layouts keeps references valid
    std::map<std::int32_t, NrbfObject> objects;

    // Null when no object has this id. Every reference in a graph that was read successfully resolves.
    const NrbfObject* Find(std::int32_t id) const;
    const NrbfClassLayout& LayoutOf(const NrbfObject& object) const { return layouts[object.layoutIndex]; }
};

// Enough for any graph this engine writes; callers that know the graph they expect pass their own.
inline constexpr std::size_t kNrbfDefaultBudget = std::size_t{1} << 20;

// The whole input must be one stream: header, records, MessageEnd, and nothing after it. A graph of more
// than `budget` elements is an error, so memory stays in proportion to the graph the caller expects, not to
// what a few bytes of input can state (a run of nulls).
Result<NrbfGraph> ReadNrbf(std::span<const std::uint8_t> bytes, std::size_t budget = kNrbfDefaultBudget);

} // namespace Engine
