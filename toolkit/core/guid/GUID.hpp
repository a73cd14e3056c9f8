#pragma once
// One entry of an identifier table: a random id that never changes and an editable display name.

#include <string>

namespace Brambleton::Tools {

class GUID {
public:
    // A new random id, with an empty name.
    GUID();

    std::string name;
    std::string id;

    const std::string& ID() const { return id; }

    // A random GUID in its 36-character text form, 8-4-4-4-12 lower-case hexadecimal digits with hyphens.
    // Drawn from a source of its own, so making ids does not disturb the seeded game random sequence.
    static std::string NewId();
};

} // namespace Brambleton::Tools
