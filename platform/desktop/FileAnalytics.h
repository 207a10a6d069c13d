#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "platform/Analytics.h"

namespace Platform {

// Keeps events as JSON lines in a file; nothing leaves the machine. A full file makes way for a new one and stays
// beside it with ".old" appended, so the two never take more than twice the limit.
class FileAnalytics final : public Analytics {
public:
    // Frames without a display outrun any thread. In lockstep the caller waits for the worker, so that a replayed
    // run finds the service ready in the same frame.
    enum class Pace { Background, Lockstep };

    static constexpr int CannotWrite = 1;

    FileAnalytics(std::string file, Pace pace, std::uintmax_t sizeLimit = 256 * 1024);

    void CheckDependencies(std::function<void(int status)> done) override;
    void LogEvent(const std::string& name, std::span<const Parameter> parameters) override;

private:
    bool MakeRoomFor(std::uintmax_t bytes) const;

    const std::string m_File;
    const Pace m_Pace;
    const std::uintmax_t m_SizeLimit;
    std::jthread m_Worker;
};

}  // namespace Platform
