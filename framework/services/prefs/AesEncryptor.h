#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/data/Base64.h"
#include "framework/core/data/Bytes.h"

// AES-128 in CBC mode with PKCS#7 padding, under the setting `encryptKey`. Bytes give bytes, and texts and numbers
// give Base64. Whatever does not decrypt gives none. A key or a vector of the wrong size throws.
namespace Zentri::AesEncryptor {

inline constexpr std::size_t keySize = 16;
inline constexpr std::size_t IvLength = 16;

const std::string& keyString();
Bytes GenerateIV();

// With the given vector, which is not stored.
Bytes EncryptKeyIV(ByteView bytes, ByteView key, ByteView iv);
std::optional<Bytes> DecryptKeyIV(ByteView bytes, ByteView key, ByteView iv);
Bytes EncryptIV(ByteView bytes, ByteView iv);
std::optional<Bytes> DecryptIV(ByteView bytes, ByteView iv);
std::string EncryptIV(std::string_view text, ByteView vector);
std::optional<std::string> DecryptIV(std::string_view text, ByteView vector);

// With a fresh random vector, which leads the result.
Bytes Encrypt(ByteView bytes);
std::optional<Bytes> Decrypt(ByteView bytes);
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);
// Bytes that are not UTF-8 become the replacement character.
std::optional<std::string> DecryptString(ByteView bytes);
std::optional<std::string> DecryptString(std::string_view text);

static_assert(std::endian::native == std::endian::little, "numbers are stored as their little-endian bytes");

template <class Number>
requires std::is_arithmetic_v<Number> std::string Encrypt(Number value) {
    return Base64::Encode(Encrypt(std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value)));
}

// Reads a number from the first plain bytes. Too few of them give none.
template <class Number>
struct NumberDecryptor {
    std::optional<Number> operator()(ByteView bytes) const {
        const std::optional<Bytes> plain = Decrypt(bytes);
        std::array<std::uint8_t, sizeof(Number)> first;
        if (!plain || plain->size() < first.size()) return std::nullopt;
        std::copy_n(plain->begin(), first.size(), first.begin());
        if constexpr (std::is_same_v<Number, bool>) {
            return first[0] != 0;
        } else {
            return std::bit_cast<Number>(first);
        }
    }

    std::optional<Number> operator()(std::string_view text) const {
        const std::optional<Bytes> bytes = Base64::Decode(text);
        return bytes ? (*this)(*bytes) : std::nullopt;
    }
};

inline constexpr NumberDecryptor<bool> DecryptBool;
inline constexpr NumberDecryptor<char16_t> DecryptChar;
inline constexpr NumberDecryptor<double> DecryptDouble;
inline constexpr NumberDecryptor<float> DecryptFloat;
inline constexpr NumberDecryptor<std::int32_t> DecryptInt;
inline constexpr NumberDecryptor<std::int64_t> DecryptLong;
inline constexpr NumberDecryptor<std::int16_t> DecryptShort;
inline constexpr NumberDecryptor<std::uint32_t> DecryptUInt;
inline constexpr NumberDecryptor<std::uint64_t> DecryptULong;
inline constexpr NumberDecryptor<std::uint16_t> DecryptUShort;

}  // namespace Zentri::AesEncryptor
