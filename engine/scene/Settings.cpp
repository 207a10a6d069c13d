#include "engine/scene/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Data.h"
#include "platform/JsonDepth.h"

namespace Engine {
namespace {

// The settings are one object of names and texts. A few levels more are left to the check of each value, which names
// the setting; a text nested deeper is refused before the parser builds it, since a parsed document's copies recurse
// once for each level.
constexpr std::size_t MostDepth = 4;

}  // namespace

Settings Settings::Parse(const std::string& json, const std::string& file) {
    Settings settings;
    settings.Read(json, file, true);
    return settings;
}

void Settings::Overlay(const std::string& json, const std::string& file) {
    Read(json, file, false);
}

const std::string& Settings::Get(std::string_view key) const {
    const auto entry = m_Values.find(key);
    if (entry == m_Values.end()) throw LoadError(fmt::format("the settings have no '{}'", key));
    return entry->second;
}

void Settings::Read(const std::string& json, const std::string& file, bool allowNewKeys) {
    const auto errorAt = [&](std::size_t offset, const std::string& cause) {
        const auto line = 1 + std::ranges::count(std::string_view(json).substr(0, offset), '\n');
        return LoadError(fmt::format("{}:{}: {}", file, line, cause));
    };

    if (const std::size_t past = Platform::JsonPastDepth(json, MostDepth); past != std::string::npos) {
        throw errorAt(
            past, fmt::format("this nests deeper than {} levels; expected an object of names and texts", MostDepth));
    }
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw errorAt(error.byte - 1, "this is not valid JSON");
    } catch (const nlohmann::json::out_of_range&) {
        throw errorAt(0, "a number is out of range");
    }
    if (!document.is_object()) throw errorAt(0, "expected an object of names and texts");

    for (const auto& [key, value] : document.items()) {
        const std::size_t offset = json.find('"' + key + '"');
        if (!allowNewKeys && !m_Values.contains(key)) throw errorAt(offset, fmt::format("unknown setting '{}'", key));
        if (!value.is_string()) throw errorAt(offset, fmt::format("expected a text for '{}'", key));
        m_Values[key] = value.get<std::string>();
    }
}

}  // namespace Engine
