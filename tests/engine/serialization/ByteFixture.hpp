/*
 * Chained Hex and Text calls build the byte vectors that the serialization tests feed to the
 * reader or expect from the writer.
 */
#pragma once
// Byte fixtures written by hand: hex digits (spaces are ignored) and ASCII text, appended in order.

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace EngineTests {

class ByteFixture {
public:
    ByteFixture& Hex(std::string_view digits) {
        // -1 means no digit is waiting. Otherwise this is the upper half of the next byte, so
        // "8001" gives 0x80, 0x01.
        int high = -1;
        for (const char c : digits) {
            if (c == ' ') {
                continue;
            }
            const int nibble = Nibble(c);
            if (high < 0) {
                high = nibble;
            } else {
                bytes_.push_back(static_cast<std::uint8_t>(high * 16 + nibble));
                high = -1;
            }
        }
        // A pair cannot be finished by a later Hex call.
        if (high >= 0) {
            throw std::invalid_argument("odd number of hex digits");
        }
        return *this;
    }

    ByteFixture& Text(std::string_view text) {
        // Adds no length prefix or terminator; callers write the length with Hex.
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    static int Nibble(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        // Lowercase digits are rejected as well.
        throw std::invalid_argument("not a hex digit");
    }

    std::vector<std::uint8_t> bytes_;
};

} // namespace EngineTests
