#pragma once

#include <cstddef>
#include <map>
#include <variant>

#include "platform/Preferences.h"

namespace Platform {

// The preference store, as prefs.json in the data folder:
//     {"ints": {"SoundOnOff": 1}, "floats": {}, "strings": {"Name": "text"}, "sha256": "…"}
// The digest covers the values, whatever spaces and line ends a tool gave the file. A copy of the last good file,
// prefs.json.bak, stands in for one that is missing or damaged. A damaged file is set aside under a name of its own and
// never overwritten, and the player is told.
class PreferenceFile final : public Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // The most bytes that a save may have, for reading and writing alike: far above any account, and small enough to
    // read within a frame.
    static constexpr std::size_t LargestFile = 4 << 20;

    // Throws when a file is there but can be neither read nor set aside, or when its digest cannot be checked, since
    // going on would overwrite it. A file that has no digest is read as it stands only when no last good copy is
    // beside it. Of the copies set aside, the newest few of each file are kept.
    explicit PreferenceFile(const std::string& folder);

    // An integer from the folder's save, read without changing a file; for a game that cannot start to speak the
    // player's language. The fallback when the save is missing, damaged or has no such integer.
    static int Peek(const std::string& folder, const std::string& key, int fallback);

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0) const override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    bool HasKey(const std::string& key) const override { return m_Values.contains(key); }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;

private:
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void Change();

    std::string m_File;
    std::string m_BackupFile;
    Values m_Values;
    bool m_Changed = false;
    // Since the last try to save, which tells a change that is lost from a try again of one that the player heard of.
    bool m_ChangedSinceTry = false;
    bool m_Failing = false;
};

}  // namespace Platform
