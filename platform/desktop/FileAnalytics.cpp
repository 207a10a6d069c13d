/*
 * Appends each event to a file as one line of JSON, once MakeRoomFor has moved a full file aside;
 * an event that finds no room or cannot be written is dropped without telling the caller.
 */
#include "platform/desktop/FileAnalytics.h"

#include <fcntl.h>

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/desktop/Disk.h"

namespace Platform {

FileAnalytics::FileAnalytics(std::string file, CallbackThread::Pace pace, std::uintmax_t sizeLimit)
    : m_File(std::move(file)), m_SizeLimit(sizeLimit), m_Worker(pace) {}

void FileAnalytics::CheckDependencies(std::function<void(int status)> done) {
    m_Worker.Run([this, done = std::move(done)] {
        try {
            const Disk::Descriptor file(m_File, O_WRONLY | O_CREAT | O_APPEND);
            done(Available);
        } catch (const std::system_error&) {
            done(CannotWrite);
        }
    });
}

void FileAnalytics::LogEvent(const std::string& name, std::span<const Parameter> parameters) {
    using Json = nlohmann::ordered_json;
    Json event = {{"time", std::time(nullptr)}, {"name", name}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Invalid UTF-8 in a name or value is replaced, since dump would otherwise throw an exception
    // that the catch below does not cover.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!MakeRoomFor(line.size())) return;
    try {
        Disk::Append(m_File, line);
    } catch (const std::system_error&) {
        // An event that cannot be kept is dropped; the game goes on.
    }
}

bool FileAnalytics::MakeRoomFor(std::uintmax_t bytes) const {
    if (bytes > m_SizeLimit) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_File, error);
    // A missing file gives an error here and counts as room, since Append creates it. With a limit
    // of 262144, a file of 262100 bytes still takes a line of 44 bytes, but is renamed for one of
    // 45.
    if (error || size + bytes <= m_SizeLimit) return true;
    std::filesystem::rename(m_File, m_File + ".old", error);
    return !error;
}

}  // namespace Platform
