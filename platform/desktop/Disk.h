#pragma once

#include <string>
#include <string_view>

// The file system calls that the desktop's stores share. Each throws a std::system_error that names the file.
namespace Platform::Disk {

// An open file or folder.
class Descriptor {
public:
    Descriptor(std::string path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return m_Number; }
    std::string ReadAll() const;
    void WriteAll(std::string_view bytes) const;
    void Sync() const;

private:
    std::string m_Path;
    int m_Number;
};

// Whether a write waits for the disk, and so survives a power cut as well as a crash.
enum class Durable { No, Yes };

std::string Read(const std::string& path);
// Whenever this is interrupted, the file holds either its old bytes or the new ones.
void Replace(const std::string& path, std::string_view bytes, Durable durable = Durable::Yes);
// A failure takes back what was appended.
void Append(const std::string& path, std::string_view bytes);
void MakeFolder(const std::string& folder);

}  // namespace Platform::Disk
