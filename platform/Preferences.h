#pragma once

#include <string>

namespace Platform {

// The device's key-value store. A key holds one value: setting it replaces a value of any type, and reading it as
// another type gives the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Writes all changes together or not at all; the engine calls it at the end of each frame. After a failure, which
    // is reported to the player, the changes are kept for a later call.
    virtual bool Save() = 0;
};

}  // namespace Platform
