#pragma once

#include <functional>
#include <mutex>
#include <set>

#include "platform/Files.h"

namespace Platform {

class DesktopFiles final : public Files {
public:
    DesktopFiles(std::string assetFolder, std::string dataFolder);

    // Beside the program in a build folder, or under ../share when it is installed. Throws when it is in neither.
    static std::string FindAssetFolder();
    // $XDG_DATA_HOME/tessary, or the usual place in the home folder.
    static std::string DefaultDataFolder();

    std::string AssetFolder() const override { return m_AssetFolder; }
    std::string DataFolder() const override { return m_DataFolder; }
    std::string FontFile(bool bold) const override;

    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::optional<std::string> ReadAtMost(const std::string& path, std::size_t most) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool WriteCache(const std::string& path, std::string_view bytes) override;
    bool Append(const std::string& path, std::string_view bytes) override;
    bool Remove(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) const override;
    std::vector<Entry> Entries(const std::string& folder) const override;

private:
    bool TryWriting(const std::string& path, const std::function<void()>& write);

    std::string m_AssetFolder;
    std::string m_DataFolder;
    std::mutex m_FailingMutex;
    std::set<std::string> m_FailingFiles;  // each is reported once, until it can be written again
};

}  // namespace Platform
