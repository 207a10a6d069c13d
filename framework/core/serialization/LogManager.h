#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/components/PersistentSingleton.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// A comma-separated log of play. It is switched off: the file is never opened, so every line is dropped.
class LogManager : public PersistentSingleton<LogManager> {
public:
    static constexpr char DELIMETER[] = ",";

    struct Column {
        std::string name;
        EventEx::TypeCheck<std::string> getValue;
    };

    void Describe(Engine::Description& d) override;
    void OnDestroy() override;

    // Both create the instance if need be.
    static void LogLine(const std::string& argLogType, const std::string& argLogs);
    static void LogLine(const std::string& argLogs);

    bool isEnableLog() const { return false; }
    // What stands ahead of a line without a type, to keep it under the last column. GetColumnNames fixes it.
    const std::string& emptyPrefix() const { return m_szEmptyPrefix; }

    void AddColumn(std::string argName, EventEx::TypeCheck<std::string> argValueFunction);
    std::string GetColumnNames();
    // The time, the type and the columns' current texts.
    virtual std::string GetLogPrefix(const std::string& argLogType);
    std::string GetLogFilePath() const;

    void OpenPlayLog() {}
    void ClosePlayLog();
    void WriteLinePrefix(const std::string& argLogType, const std::string& argLogs);
    void WriteLineCustom(const std::string& argLogs);

private:
    bool m_bEnableLog = false;
    std::string m_logName = "test";
    std::string m_logFilePath = "LOG_PLAY_{0}.csv";
    std::vector<Column> m_columns;
    std::string m_szEmptyPrefix;
    static std::unique_ptr<std::ostream> m_writerLog;
};

}  // namespace Zentri
