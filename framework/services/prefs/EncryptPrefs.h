#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/data/Bytes.h"

// Typed values in the device's preference store, with both key and value encrypted. Changes reach the disk at the end
// of their frame. A value that is unreadable, or was written as another type, reads as the default.
namespace Zentri::EncryptPrefs {

inline constexpr char ENCRYPTPREFS_SETTING_FILE[] = "encryptprefs";

// The marks that end a stored value.
inline constexpr char INT_POSTFIX[] = "!I";
inline constexpr char FLOAT_POSTFIX[] = "!F";
inline constexpr char STRING_POSTFIX[] = "!S";
inline constexpr char DOUBLE_POSTFIX[] = "!D";
inline constexpr char LONG_POSTFIX[] = "!L";
inline constexpr char BOOL_POSTFIX[] = "!B";
inline constexpr char SHORT_POSTFIX[] = "!s";

// T is one of the seven types below.
template <class T>
struct Getter {
    T operator()(std::string_view key, const T& defaultValue = T()) const;
};

template <class T>
struct Setter {
    void operator()(std::string_view key, const T& value) const;
};

template <class T>
inline constexpr Getter<T> Get;
template <class T>
inline constexpr Setter<T> Set;

inline constexpr Getter<int> GetInt;
inline constexpr Getter<float> GetFloat;
inline constexpr Getter<std::string> GetString;
inline constexpr Getter<std::int64_t> GetLong;
inline constexpr Getter<double> GetDouble;
inline constexpr Getter<bool> GetBool;
inline constexpr Getter<std::int16_t> GetShort;

inline constexpr Setter<int> SetInt;
inline constexpr Setter<float> SetFloat;
inline constexpr Setter<std::string> SetString;
inline constexpr Setter<std::int64_t> SetLong;
inline constexpr Setter<double> SetDouble;
inline constexpr Setter<bool> SetBool;
inline constexpr Setter<std::int16_t> SetShort;

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// The plain preferences too.
void DeleteAll();
void Save();

// The same name always gives the same stored key.
std::string EncryptKey(std::string_view key);
// The vector and cipher text of a stored value, or none when it lacks the mark or is not Base64.
std::optional<Bytes> GetEncryptedData(std::string_view encrypted, std::string_view postfix);

// Reads the vector that key names are encrypted with. Throws when it or the key is missing or of the wrong size, since
// nothing saved could then be found again.
void LoadVector();
// The next use reads the vector again, as a new run of the program would.
void ForgetVector();

}  // namespace Zentri::EncryptPrefs
