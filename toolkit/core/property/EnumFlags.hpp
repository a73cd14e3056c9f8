#pragma once
// A 64-bit set over an enumeration: bit i (i modulo 64) stands for the i-th name. Authored as {"flags": n}.

#include "toolkit/core/property/EnumBitNames.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

namespace Brambleton::Tools::Property {

class EnumFlags {
public:
    std::uint64_t flags = 0;

    std::uint64_t raw() const { return flags; }
    // True when any bit of mask is set.
    bool IsSet(std::uint64_t mask) const { return (flags & mask) != 0; }
    void Set(std::uint64_t mask) { flags |= mask; }
    void USet(std::uint64_t mask) { flags &= ~mask; }
    void Inverse(std::uint64_t mask) { flags ^= mask; }

    friend std::uint64_t operator&(EnumFlags a, EnumFlags b) { return a.flags & b.flags; }
    friend std::uint64_t operator|(EnumFlags a, EnumFlags b) { return a.flags | b.flags; }
    friend bool operator==(EnumFlags a, EnumFlags b) { return a.flags == b.flags; }
    friend bool operator==(EnumFlags a, std::uint64_t raw) { return a.flags == raw; }
    bool Equals(const EnumFlags& other) const { return flags == other.flags; }

    // The names of E whose position bit is set (see EnumBitNames).
    template <typename E>
    std::string ToString() const {
        return ToString(std::type_index(typeid(E)));
    }
    std::string ToString(std::type_index e) const {
        return EnumBitNames(e, [this](int position) { return ((flags >> (position % 64)) & 1U) != 0; });
    }
};

} // namespace Brambleton::Tools::Property

template <>
struct std::hash<Brambleton::Tools::Property::EnumFlags> {
    std::size_t operator()(const Brambleton::Tools::Property::EnumFlags& mask) const {
        return std::hash<std::uint64_t>{}(mask.flags);
    }
};
