/*
 * Encrypts and decrypts bytes and text through OpenSSL. Each form ends in RunCipher: the KeyIV
 * forms are given key and vector, the IV forms take the key from the settings, and the plain forms
 * also make the vector or read it from the front of the data. Text forms wrap the byte forms in
 * Base64. Data that does not decrypt travels up as an empty optional, while a wrong size or a lack
 * of random bytes throws.
 */
#include "framework/services/prefs/AesEncryptor.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Application.h"

namespace Zentri::AesEncryptor {
namespace {

enum class Direction { Decrypt, Encrypt };

std::optional<Bytes> RunCipher(Direction direction, ByteView input, ByteView key, ByteView iv) {
    // OpenSSL gets bare pointers below and would read past the end of a shorter key or vector.
    if (key.size() != keySize || iv.size() != IvLength) {
        throw std::invalid_argument("AES-128 takes a key and a vector of 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so the output can be longer than the input.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The calls must keep this order, as the last one writes behind the bytes that the update
    // reported in body. On decryption it is also the call that fails on bad padding or an
    // incomplete block.
    const bool done =
        cipher &&
        EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), key.data(), iv.data(), direction == Direction::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal(cipher.get(), output.data() + body, &tail);
    if (!done) return std::nullopt;
    // Cuts the buffer to what was written: 20 plain bytes encrypt to a body of 16 and a tail of
    // 16, so 32 remain.
    output.resize(body + tail);
    return output;
}

// The JSON writer already knows how to put the replacement character for broken UTF-8.
std::optional<std::string> ToText(const std::optional<Bytes>& bytes) {
    using Json = nlohmann::json;
    if (!bytes) return std::nullopt;
    // Writing the text as JSON replaces the broken sequences, and parsing it again takes off the
    // quotes and escapes.
    return Json::parse(Json(AsText(*bytes)).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

}  // namespace

const std::string& keyString() {
    const std::string& key = Engine::Application::Setting("encryptKey");
    // RunCipher would refuse such a key too, but its error could not name the setting.
    if (key.size() != keySize) {
        throw std::runtime_error(
            fmt::format("the setting 'encryptKey' must be {} bytes long, not {}", keySize, key.size()));
    }
    return key;
}

Bytes GenerateIV() {
    Bytes iv(IvLength);
    if (RAND_bytes(iv.data(), IvLength) != 1) throw std::runtime_error("the system gives no random bytes");
    return iv;
}

Bytes EncryptKeyIV(ByteView bytes, ByteView key, ByteView iv) {
    // Encryption has no result only if OpenSSL itself fails, and value() then throws
    // std::bad_optional_access.
    return RunCipher(Direction::Encrypt, bytes, key, iv).value();
}

std::optional<Bytes> DecryptKeyIV(ByteView bytes, ByteView key, ByteView iv) {
    return RunCipher(Direction::Decrypt, bytes, key, iv);
}

Bytes EncryptIV(ByteView bytes, ByteView iv) {
    return EncryptKeyIV(bytes, AsBytes(keyString()), iv);
}

std::optional<Bytes> DecryptIV(ByteView bytes, ByteView iv) {
    return DecryptKeyIV(bytes, AsBytes(keyString()), iv);
}

std::string EncryptIV(std::string_view text, ByteView vector) {
    // The vector is not part of the result, so DecryptIV needs the same one again.
    return Base64::Encode(EncryptIV(AsBytes(text), vector));
}

std::optional<std::string> DecryptIV(std::string_view text, ByteView vector) {
    const std::optional<Bytes> bytes = Base64::Decode(text);
    return bytes ? ToText(DecryptIV(*bytes, vector)) : std::nullopt;
}

Bytes Encrypt(ByteView bytes) {
    // The result begins as the vector alone, and the encrypted bytes follow it: 5 plain bytes give
    // 16 + 16 = 32.
    Bytes result = GenerateIV();
    const Bytes encrypted = EncryptIV(bytes, result);
    result.insert(result.end(), encrypted.begin(), encrypted.end());
    return result;
}

std::optional<Bytes> Decrypt(ByteView bytes) {
    // Anything shorter holds no whole vector, and first() and subspan() would reach past its end.
    if (bytes.size() < IvLength) return std::nullopt;
    return DecryptIV(bytes.subspan(IvLength), bytes.first(IvLength));
}

std::string Encrypt(std::string_view text) {
    return Base64::Encode(Encrypt(AsBytes(text)));
}

std::optional<std::string> Decrypt(std::string_view text) {
    return DecryptString(text);
}

std::optional<std::string> DecryptString(ByteView bytes) {
    return ToText(Decrypt(bytes));
}

std::optional<std::string> DecryptString(std::string_view text) {
    // Text that is not Base64 ends here with none, just as bytes that do not decrypt.
    const std::optional<Bytes> bytes = Base64::Decode(text);
    return bytes ? DecryptString(*bytes) : std::nullopt;
}

}  // namespace Zentri::AesEncryptor
