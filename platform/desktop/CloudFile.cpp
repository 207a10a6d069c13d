/*
 * Turns a map of typed values into checksummed JSON text and back. Encoding writes each value as a
 * type name and a text, then hashes the printed entries; decoding gives the values out only when
 * every entry parses and the hash comes out the same. JSON exceptions end here as an empty result.
 */
#include "platform/desktop/CloudFile.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/JsonDepth.h"

namespace Platform::CloudFile {
namespace {

using Json = nlohmann::json;
using Value = CloudVariable::Value;

// A file is an object of its checksum and its values, and each value an object of its type and text. The game alone
// writes these files, so anything deeper is damage, and is refused before the parser builds it: the checksum prints
// the values, and printing recurses once for each level.
constexpr std::size_t FileDepth = 3;

// A name's place is its alternative's index in Value, for writing and for reading alike. An
// alternative without a name here would leave a null pointer.
constexpr std::array<const char*, std::variant_size_v<Value>> TypeNames = {"int",  "long",   "float", "double",
                                                                           "bool", "string", "date"};

// 64-bit FNV-1a.
std::string Checksum(const Json& values) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The library keeps an object's keys sorted and dump() prints without layout, so the hash does
    // not depend on the file's spacing or order. The cast keeps a byte above 127 from being
    // sign-extended.
    for (const char byte : values.dump()) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string ToText(const auto& value) {
    return fmt::format("{}", value);
}

std::string ToText(const CloudDate& date) {
    return ToText(date.ticks);
}

// The number must fill the whole text: "12x" stops early, and a value out of the type's range sets
// an error.
bool FromText(const std::string& text, auto& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

bool FromText(const std::string& text, bool& flag) {
    flag = text == "true";
    return flag || text == "false";
}

bool FromText(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool FromText(const std::string& text, CloudDate& date) {
    return FromText(text, date.ticks);
}

// The name that matches also fixes, at compile time, the type to parse into. An unknown name runs
// past the last index and gives nothing.
template <std::size_t Index = 0>
std::optional<Value> ReadValue(const std::string& type, const std::string& text) {
    if constexpr (Index == TypeNames.size()) {
        return std::nullopt;
    } else {
        if (type != TypeNames[Index]) return ReadValue<Index + 1>(type, text);
        std::variant_alternative_t<Index, Value> value{};
        if (!FromText(text, value)) return std::nullopt;
        return value;
    }
}

}  // namespace

std::optional<std::string> Encode(const Values& values) try {
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        entries[key] = {{"type", TypeNames[value.index()]},
                        {"value", std::visit([](const auto& held) { return ToText(held); }, value)}};
    }
    return Json{{"checksum", Checksum(entries)}, {"values", entries}}.dump(1) + '\n';
} catch (const Json::exception&) {
    return std::nullopt;
}

std::optional<Values> Decode(const std::string& text) try {
    if (!IsJsonWithin(text, FileDepth)) return std::nullopt;
    const Json file = Json::parse(text);
    Values values;
    for (const auto& [key, entry] : file.at("values").items()) {
        std::optional<Value> value = ReadValue(entry.at("type"), entry.at("value"));
        if (!value || entry.size() != 2) return std::nullopt;
        values[key] = std::move(*value);
    }
    // If "120" was damaged to "121", every entry still parses and only this comparison fails.
    if (file.at("checksum") != Checksum(file.at("values"))) return std::nullopt;
    return values;
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace Platform::CloudFile
