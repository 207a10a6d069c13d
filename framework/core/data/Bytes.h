/*
 * Names the byte types, views text as bytes and back without copying, and packs or splits 16 and
 * 32 bit integers.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Zentri {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Both are views of their argument's memory.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

namespace UtilBytes {

constexpr std::int32_t MakeLong(int lowPart, int highPart) {
    // The mask keeps the sign bits of a negative low part out of the high half. MakeLong(0x5678,
    // 0x1234) gives 0x12345678.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(highPart) << 16 | (lowPart & 0xFFFF));
}

constexpr std::int16_t LoWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword);
}

constexpr std::int16_t HiWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword >> 16);
}

constexpr std::int16_t MakeWord(int lowPart, int highPart) {
    return static_cast<std::int16_t>((highPart & 0xFF) << 8 | (lowPart & 0xFF));
}

constexpr std::uint8_t LoByte(std::int16_t word) {
    return static_cast<std::uint8_t>(word);
}

constexpr std::uint8_t HiByte(std::int16_t word) {
    // The cast drops the sign bits that the shift brings in, so the word with bits 0x8001 gives
    // 0x80.
    return static_cast<std::uint8_t>(word >> 8);
}

}  // namespace UtilBytes

}  // namespace Zentri
