#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Whole files, as bytes. Paths use '/'. Any thread may call these, so slow file work can leave the frames.
class Files {
public:
    virtual ~Files() = default;

    // What the game ships with; read-only.
    virtual std::string AssetFolder() const = 0;
    // What the game keeps for this player.
    virtual std::string DataFolder() const = 0;
    // The font file for Latin and Hangul text. Throws when the device has none.
    virtual std::string FontFile(bool bold) const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    // For what the game ships or the player names, which may be reached through a link.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    // For a file of the data or cloud folder, which may come from outside: nothing for a link, and nothing, with no
    // more read than that, for a file of over `most` bytes, since it may be of any size.
    virtual std::optional<std::string> ReadAtMost(const std::string& path, std::size_t most) const = 0;
    // Replaces the file in one step, making its folder if need be. A failure leaves the old file intact.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    // The same, without waiting for the disk, for what can be had again: after a power cut the file may hold the old
    // bytes, the new ones, or a torn mix.
    virtual bool WriteCache(const std::string& path, std::string_view bytes) = 0;
    virtual bool Append(const std::string& path, std::string_view bytes) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // The names of the files in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    struct Entry {
        std::string name;
        std::uintmax_t bytes = 0;
        std::filesystem::file_time_type written;
    };
    // The same files, each with its size and the time of its last write.
    virtual std::vector<Entry> Entries(const std::string& folder) const = 0;
};

}  // namespace Platform
