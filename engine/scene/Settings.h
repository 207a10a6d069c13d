#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// The deployment's key text, addresses, ids and links: a JSON object of texts.
class Settings {
public:
    // Both throw a LoadError. An overlay can only change keys that are there, which catches a misspelt one.
    static Settings Parse(const std::string& json, const std::string& file);
    void Overlay(const std::string& json, const std::string& file);

    // Throws for a key that the settings lack.
    const std::string& Get(std::string_view key) const;
    void Set(const std::string& key, std::string value) { m_Values[key] = std::move(value); }

private:
    void Read(const std::string& json, const std::string& file, bool allowNewKeys);

    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace Engine
