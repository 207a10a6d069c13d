#include "framework/core/data/Base64.h"

#include <openssl/evp.h>

namespace Zentri::Base64 {

std::string Encode(ByteView bytes) {
    // One more for the zero that OpenSSL ends the text with.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(AsText(text));
}

// OpenSSL takes '=' anywhere and decodes it as zero bits, so the form is checked and the padding cut here.
std::optional<Bytes> Decode(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (packed.empty()) return Bytes();

    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of(Alphabet) < digits) return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Zentri::Base64
