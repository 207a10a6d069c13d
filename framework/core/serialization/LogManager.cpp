/*
 * Puts together the lines of a comma-separated log from the time, a type, the texts of registered
 * columns and a message. Lines go to a stream shared by all instances, and are dropped while there
 * is none. Columns should be added before the first GetColumnNames, which fixes the prefix of
 * lines without a type.
 */
#include "framework/core/serialization/LogManager.h"

#include <ostream>

#include "engine/scene/Application.h"
#include "framework/core/text/Format.h"
#include "framework/core/text/StringExtensions.h"
#include "platform/Files.h"

namespace Zentri {

using StringExtensions::Attach;

std::unique_ptr<std::ostream> LogManager::m_writerLog;

void LogManager::Describe(Engine::Description& d) {
    d.Field("m_bEnableLog", m_bEnableLog);
    d.Field("m_logName", m_logName);
    d.Field("m_logFilePath", m_logFilePath);
}

void LogManager::OnDestroy() {
    PersistentSingleton::OnDestroy();
    ClosePlayLog();
}

void LogManager::LogLine(const std::string& argLogType, const std::string& argLogs) {
    if (LogManager* log = Instance()) log->WriteLinePrefix(argLogType, argLogs);
}

void LogManager::LogLine(const std::string& argLogs) {
    if (LogManager* log = Instance()) log->WriteLineCustom(argLogs);
}

void LogManager::AddColumn(std::string argName, EventEx::TypeCheck<std::string> argValueFunction) {
    m_columns.push_back({std::move(argName), std::move(argValueFunction)});
}

std::string LogManager::GetColumnNames() {
    std::string names = "시간,로그";
    std::string blanks = ",,";
    for (const Column& column : m_columns) {
        names = Attach(names, column.name, DELIMETER);
        // Two columns make four commas in all, so the arrow stands in the fifth field.
        blanks += ", ";
    }
    // Set once: a column added later appears in the names, but not in this prefix.
    if (m_szEmptyPrefix.empty()) m_szEmptyPrefix = blanks + " --> ,";
    return names;
}

std::string LogManager::GetLogPrefix(const std::string& argLogType) {
    std::string prefix = DateTime::Now().ToString() + DELIMETER + argLogType;
    // The functions are called anew for each prefix, in the order the columns were added.
    for (const Column& column : m_columns) prefix = Attach(prefix, column.getValue.Call(), DELIMETER);
    return prefix;
}

std::string LogManager::GetLogFilePath() const {
    // The name replaces the placeholder: by default the file is LOG_PLAY_test.csv.
    return Engine::Device().files->DataFolder() + "/" + Format(m_logFilePath, m_logName);
}

void LogManager::ClosePlayLog() {
    m_writerLog.reset();
}

void LogManager::WriteLinePrefix(const std::string& argLogType, const std::string& argLogs) {
    // Without a stream the prefix is not built, so the column functions are not called either.
    if (m_writerLog) *m_writerLog << Format("{0}, {1}\n", GetLogPrefix(argLogType), argLogs);
}

void LogManager::WriteLineCustom(const std::string& argLogs) {
    if (m_writerLog) *m_writerLog << Format("{0}, {1}\n", m_szEmptyPrefix, argLogs);
}

}  // namespace Zentri
