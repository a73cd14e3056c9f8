#pragma once
// A 32-bit set over an enumeration: bit i stands for the i-th name (0 to 30). Authored as {"flag": n}.

#include "toolkit/core/property/EnumBitNames.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

namespace Brambleton::Tools::Property {

class EnumMask {
public:
    std::int32_t flag = 0;

    std::int32_t raw() const { return flag; }
    // True when any bit of mask is set.
    bool IsSet(std::int32_t mask) const { return (flag & mask) != 0; }
    void Set(std::int32_t mask) { flag |= mask; }
    void USet(std::int32_t mask) { flag &= ~mask; }
    void Inverse(std::int32_t mask) { flag ^= mask; }

    friend std::int32_t operator&(EnumMask a, EnumMask b) { return a.flag & b.flag; }
    friend std::int32_t operator|(EnumMask a, EnumMask b) { return a.flag | b.flag; }
    friend bool operator==(EnumMask a, EnumMask b) { return a.flag == b.flag; }
    friend bool operator==(EnumMask a, std::int32_t raw) { return a.flag == raw; }
    bool Equals(const EnumMask& other) const { return flag == other.flag; }

    // The names of E whose position bit is set (see EnumBitNames).
    template <typename E>
    std::string ToString() const {
        return ToString(std::type_index(typeid(E)));
    }
    std::string ToString(std::type_index e) const {
        // Positions wrap at 32, as the shift of a 32-bit int does.
        return EnumBitNames(e, [this](int position) {
            return ((static_cast<std::uint32_t>(flag) >> (position % 32)) & 1U) != 0;
        });
    }
};

} // namespace Brambleton::Tools::Property

template <>
struct std::hash<Brambleton::Tools::Property::EnumMask> {
    std::size_t operator()(const Brambleton::Tools::Property::EnumMask& mask) const {
        return std::hash<std::int32_t>{}(mask.flag);
    }
};
