#include "framework/services/prefs/EncryptPrefs.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "framework/services/prefs/AesEncryptor.h"
#include "platform/Preferences.h"

namespace Zentri::EncryptPrefs {
namespace {

Bytes s_Vector;

template <class T>
constexpr std::string_view Postfix() {
    if (std::is_same_v<T, int>) return INT_POSTFIX;
    if (std::is_same_v<T, float>) return FLOAT_POSTFIX;
    if (std::is_same_v<T, double>) return DOUBLE_POSTFIX;
    if (std::is_same_v<T, std::int64_t>) return LONG_POSTFIX;
    if (std::is_same_v<T, bool>) return BOOL_POSTFIX;
    if (std::is_same_v<T, std::int16_t>) return SHORT_POSTFIX;
    return STRING_POSTFIX;
}

Platform::Preferences& Store() {
    return *Engine::Device().preferences;
}

}  // namespace

template <class T>
T Getter<T>::operator()(std::string_view key, const T& defaultValue) const {
    const std::optional<Bytes> encrypted = GetEncryptedData(Store().GetString(EncryptKey(key)), Postfix<T>());
    if (!encrypted) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
        return AesEncryptor::DecryptString(*encrypted).value_or(defaultValue);
    } else {
        return AesEncryptor::NumberDecryptor<T>()(*encrypted).value_or(defaultValue);
    }
}

template <class T>
void Setter<T>::operator()(std::string_view key, const T& value) const {
    Store().SetString(EncryptKey(key), AesEncryptor::Encrypt(value).append(Postfix<T>()));
}

template struct Getter<int>;
template struct Getter<float>;
template struct Getter<std::string>;
template struct Getter<std::int64_t>;
template struct Getter<double>;
template struct Getter<bool>;
template struct Getter<std::int16_t>;

template struct Setter<int>;
template struct Setter<float>;
template struct Setter<std::string>;
template struct Setter<std::int64_t>;
template struct Setter<double>;
template struct Setter<bool>;
template struct Setter<std::int16_t>;

bool HasKey(std::string_view key) {
    return Store().HasKey(EncryptKey(key));
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(EncryptKey(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

void Save() {
    Store().Save();
}

std::string EncryptKey(std::string_view key) {
    if (s_Vector.empty()) LoadVector();
    return AesEncryptor::EncryptIV(key, s_Vector);
}

std::optional<Bytes> GetEncryptedData(std::string_view encrypted, std::string_view postfix) {
    if (encrypted.empty() || !encrypted.ends_with(postfix)) return std::nullopt;
    encrypted.remove_suffix(postfix.size());
    return Base64::Decode(encrypted);
}

void LoadVector() {
    AesEncryptor::keyString();
    const std::optional<std::string> bytes = Engine::Resources::ReadBytes(ENCRYPTPREFS_SETTING_FILE);
    if (!bytes) throw std::runtime_error(fmt::format("failed load setting file : {}", ENCRYPTPREFS_SETTING_FILE));
    if (bytes->size() != AesEncryptor::IvLength) {
        throw std::runtime_error(fmt::format("the resource '{}' must be {} bytes long, not {}",
                                             ENCRYPTPREFS_SETTING_FILE, AesEncryptor::IvLength, bytes->size()));
    }
    s_Vector.assign(bytes->begin(), bytes->end());
}

void ForgetVector() {
    s_Vector.clear();
}

}  // namespace Zentri::EncryptPrefs
