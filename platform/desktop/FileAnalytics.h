#pragma once

#include <cstdint>
#include <string>

#include "platform/Analytics.h"
#include "platform/desktop/CallbackThread.h"

namespace Platform {

// Keeps events as JSON lines in a file; nothing leaves the machine. A full file makes way for a new one and stays
// beside it with ".old" appended, so the two never take more than twice the limit.
class FileAnalytics final : public Analytics {
public:
    static constexpr int CannotWrite = 1;

    FileAnalytics(std::string file, CallbackThread::Pace pace, std::uintmax_t sizeLimit = 256 * 1024);

    void CheckDependencies(std::function<void(int status)> done) override;
    void LogEvent(const std::string& name, std::span<const Parameter> parameters) override;

private:
    bool MakeRoomFor(std::uintmax_t bytes) const;

    const std::string m_File;
    const std::uintmax_t m_SizeLimit;
    CallbackThread m_Worker;
};

}  // namespace Platform
