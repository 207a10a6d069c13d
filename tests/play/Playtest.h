#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace Testing {

// The playtest driver in a process of its own, on a data folder that lasts as long as this object. Unless it was
// killed, each run must end with status 0.
class Playtest {
public:
    // The driver starts at the first command, so files can be put in the data folder before.
    explicit Playtest(std::vector<std::string> options = {}) : m_Options(std::move(options)) {}
    ~Playtest() { Quit(); }

    // The answer to one command, failed or not. Throws when the driver has died.
    nlohmann::json Try(const std::string& command);
    // Runs a command a line and returns the last answer. A failure throws, which ends the test.
    nlohmann::json Do(const std::string& commands);

    // After either, the next command starts the game again on the same data folder.
    void Quit();
    void Kill();

    // Lays these over the game's settings from the next start on.
    void SetSettings(const nlohmann::json& settings);
    const TemporaryFolder& DataFolder() const { return m_DataFolder; }
    // The running driver's standard error.
    std::string Errors() const { return m_Driver ? m_Driver->Errors() : ""; }

private:
    void Start();

    std::vector<std::string> m_Options;
    std::string m_SettingsFile;
    TemporaryFolder m_DataFolder;
    std::optional<ChildProcess> m_Driver;
};

}  // namespace Testing
