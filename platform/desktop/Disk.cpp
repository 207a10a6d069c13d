#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Platform::Disk {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* action, const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

std::string MakeFolderOf(const std::string& path) {
    const std::string folder = fs::absolute(path).parent_path();
    MakeFolder(folder);
    return folder;
}

}  // namespace

Descriptor::Descriptor(std::string path, int flags)
    : m_Path(std::move(path)), m_Number(open(m_Path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (m_Number < 0) Fail("open", m_Path);
}

Descriptor::~Descriptor() {
    close(m_Number);
}

std::string Descriptor::ReadAll() const {
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(m_Number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", m_Path);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void Descriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = write(m_Number, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", m_Path);
        if (count > 0) bytes.remove_prefix(count);
    }
}

void Descriptor::Sync() const {
    // Some file systems have nothing to synchronise.
    if (fsync(m_Number) != 0 && errno != EINVAL) Fail("write", m_Path);
}

std::string Read(const std::string& path) {
    return Descriptor(path, O_RDONLY).ReadAll();
}

void Replace(const std::string& path, std::string_view bytes, Durable durable) {
    const std::string folder = MakeFolderOf(path);
    const std::string temporary = path + ".tmp";
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        if (durable == Durable::Yes) file.Sync();
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    if (durable == Durable::Yes) Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    const off_t size = lseek(file.Number(), 0, SEEK_END);
    try {
        file.WriteAll(bytes);
    } catch (...) {
        std::error_code ignored;
        fs::resize_file(path, size, ignored);
        throw;
    }
}

void MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder);
}

}  // namespace Platform::Disk
