#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// The file system calls that the desktop's stores share. Each throws a std::system_error that names the file.
//
// A data folder, and above all a synced cloud folder, may hold what someone else put there. So a file there is read or
// appended to only when it is a regular file, never through a link, and a pipe or a device in its place fails at once
// where it would have held the game. A replaced file is renamed into place, which replaces a link without writing
// through it.
namespace Platform::Disk {

constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

// Whether a link may stand at the end of a path. Those that the player or the build name (settings, scenes, scripts,
// assets) may lead elsewhere; the files of the data and cloud folders never do, since anyone may have put the link
// there. Either way what is reached must be a regular file.
enum class Links { Refuse, Follow };

// A link, a pipe, a device or a socket stands where a file was expected. Its owner treats it as a damaged file.
class NotAFile : public std::system_error {
public:
    explicit NotAFile(const std::string& path, bool isLink);
};

// An open file or folder. A file must be a regular one; a folder (O_DIRECTORY) may be reached through a link.
class Descriptor {
public:
    Descriptor(std::string path, int flags, Links links = Links::Refuse);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // A new file of its own beside `path`, named after it, that nothing else had opened.
    static Descriptor MakeTemporary(const std::string& path);

    const std::string& Path() const { return m_Path; }
    int Number() const { return m_Number; }
    // A file of over `most` bytes fails, before a byte is read if it is that large already.
    std::string ReadAll(std::size_t most = NoLimit) const;
    void WriteAll(std::string_view bytes) const;
    void Sync() const;

private:
    Descriptor(std::string path, int number, std::nullptr_t) : m_Path(std::move(path)), m_Number(number) {}

    std::string m_Path;
    int m_Number;
};

// Whether a write waits for the disk, and so survives a power cut as well as a crash.
enum class Durable { No, Yes };

std::string Read(const std::string& path, Links links, std::size_t most = NoLimit);
// Whenever this is interrupted, the file holds either its old bytes or the new ones.
void Replace(const std::string& path, std::string_view bytes, Durable durable = Durable::Yes);
// A failure takes back what was appended.
void Append(const std::string& path, std::string_view bytes);
void MakeFolder(const std::string& folder);
// Removes the temporaries of the file at `path` that writes cut short left, once they are a minute old: a younger one
// may be a writer's at work in a shared folder. A replaced file's are removed so too, after the rename.
void RemoveAbandonedTemporaries(const std::string& path);
// Removes the temporaries that writes cut short left in a folder, whatever their age. Only for a folder that no one
// else writes, such as one that this process holds locked.
void RemoveTemporaries(const std::string& folder);

}  // namespace Platform::Disk
