#pragma once

#include <cstdint>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/DebugEmpty.h"

namespace Zentri::UtilFile {

inline constexpr float KILO_BYTE_SIZE = 1024;
inline constexpr float MEGA_BYTE_SIZE = KILO_BYTE_SIZE * 1024;
inline constexpr double GIGA_BYTE_SIZE = MEGA_BYTE_SIZE * 1024.0;
inline constexpr double TERA_BYTE_SIZE = GIGA_BYTE_SIZE * 1024;

// As "1023 Bytes" or "1.5 KB".
std::string FileLengthToString(std::int64_t fileLength);

// Both throw on failure. A failed write leaves the old file intact.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, std::string_view bytes);

// For these two, T names its members with NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT. `Json` is a parameter only so
// that the full JSON header is needed where they are called, and not here.

// None on any failure.
template <class T, class Json = nlohmann::json>
std::optional<T> LoadJsonToObject(const std::string& loadPath) {
    try {
        const Json json = Json::parse(ReadAll(loadPath));
        if (!json.is_null()) return json.template get<T>();
        DebugEmpty::LogError("UtilFile.LoadObject( " + loadPath + " ) - failed read json data");
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Throws on failure.
template <class T, class Json = nlohmann::json>
void SaveObjectToJson(const T& saveObject, const std::string& savePath, bool prettyPrint) {
    WriteAll(savePath, Json(saveObject).dump(prettyPrint ? 4 : -1));
}

}  // namespace Zentri::UtilFile
