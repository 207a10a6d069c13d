/*
 * Talks to a game process by lines: a command goes in, and one line of JSON comes out. The process
 * starts at the first command, and Quit or Kill drops it. The data folder and the settings file
 * outlive it, so the next command starts a game on what the last one saved.
 */
#include "tests/play/Playtest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace Testing {

nlohmann::json Playtest::Try(const std::string& command) {
    if (!m_Driver) Start();
    m_Driver->WriteLine(command);
    const std::optional<std::string> answer = m_Driver->ReadLine();
    if (!answer) throw std::runtime_error("no answer to '" + command + "': " + Errors());
    return nlohmann::json::parse(*answer);
}

nlohmann::json Playtest::Do(const std::string& commands) {
    nlohmann::json answer;
    std::istringstream lines(commands);
    // Leading white space goes too, so indented raw strings and blank lines between commands do no
    // harm.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        answer = Try(line);
        if (answer.at("ok") != true) throw std::runtime_error(line + ": " + answer.value("error", ""));
    }
    return answer;
}

void Playtest::Quit() {
    if (!m_Driver) return;
    EXPECT_EQ(m_Driver->Wait(), 0) << Errors();
    m_Driver.reset();
}

void Playtest::Kill() {
    if (m_Driver) m_Driver->Signal(SIGKILL);
    m_Driver.reset();
}

void Playtest::SetSettings(const nlohmann::json& settings) {
    m_SettingsFile = m_DataFolder.Write("test-settings.json", settings.dump());
}

void Playtest::Start() {
    std::vector<std::string> commandLine{BuildPath("tessary-playtest"), "--data-dir", m_DataFolder.Path()};
    if (!m_SettingsFile.empty()) commandLine.insert(commandLine.end(), {"--settings", m_SettingsFile});
    commandLine.insert(commandLine.end(), m_Options.begin(), m_Options.end());
    m_Driver.emplace(commandLine);
}

}  // namespace Testing
