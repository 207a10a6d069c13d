#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <set>

namespace Platform::Disk {
namespace {

namespace fs = std::filesystem;

// A temporary is the file's name, this mark, and as many random hexadecimal digits.
constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::size_t TemporaryDigits = 12;
constexpr std::string_view HexDigits = "0123456789abcdef";
// A temporary of ours that has not been renamed for this long was left by a crash, not by a writer at work.
constexpr std::time_t AbandonedAfter = 60;

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "disk"; }
    std::string message(int isLink) const override {
        return isLink ? "a link stands in its place" : "it is not a regular file";
    }
};

const RefusalCategory Refusals;

std::string MakeFolderOf(const std::string& path) {
    const std::string folder = fs::absolute(path).parent_path();
    MakeFolder(folder);
    return folder;
}

// The link at the end of a path is not followed, and a pipe does not wait for its other end, so what stands in a
// file's place is refused before a byte is read or written.
int OpenFile(const std::string& path, int flags) {
    const int number = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (number < 0) {
        // A link under O_NOFOLLOW, or a pipe without a reader or a device without a driver under O_NONBLOCK.
        const int error = errno;
        struct stat entry {};
        if ((error == ELOOP || error == ENXIO) && lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
            throw NotAFile(path, S_ISLNK(entry.st_mode));
        }
        Fail("open", path, error);
    }
    struct stat file {};
    const int status = fstat(number, &file);
    const int error = errno;
    if (status == 0 && S_ISREG(file.st_mode)) {
        fcntl(number, F_SETFL, fcntl(number, F_GETFL) & ~O_NONBLOCK);
        return number;
    }
    close(number);
    if (status != 0) Fail("open", path, error);
    if (S_ISDIR(file.st_mode)) Fail("open", path, EISDIR);
    throw NotAFile(path, false);
}

int OpenFolder(const std::string& path, int flags) {
    const int number = open(path.c_str(), flags | O_CLOEXEC);
    if (number < 0) Fail("open", path);
    return number;
}

// Drawn from the system each time. A generator's state would pass to a forked process, which would then try the same
// names as its parent and as every other child, and find them taken once a child has been killed during a write.
std::string RandomDigits() {
    std::random_device random;
    std::string digits(TemporaryDigits, '0');
    std::ranges::generate(digits, [&] { return HexDigits[random() % HexDigits.size()]; });
    return digits;
}

// O_EXCL refuses whatever is already at the name, a planted link included, so the file is always a fresh one.
std::string MakeTemporary(const std::string& path, std::optional<Descriptor>& file) {
    for (int attempt = 1;; ++attempt) {
        std::string temporary = path + std::string(TemporaryMark) + RandomDigits();
        try {
            file.emplace(temporary, O_WRONLY | O_CREAT | O_EXCL);
            return temporary;
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists || attempt == 100) throw;
        }
    }
}

bool IsAbandonedTemporary(const std::string& name, const fs::path& entry) {
    const std::string_view digits = std::string_view(name).substr(name.size() - TemporaryDigits);
    struct stat file {};
    return digits.find_first_not_of(HexDigits) == std::string_view::npos && lstat(entry.c_str(), &file) == 0 &&
           S_ISREG(file.st_mode) && file.st_mtime + AbandonedAfter < std::time(nullptr);
}

// Removes the temporaries that a crash left beside the file, and the fixed-name one of earlier versions. Unlinking
// never follows a link. Once for each file in a process is enough.
void RemoveLeftovers(const std::string& folder, const std::string& path) {
    static std::mutex guard;
    static std::set<std::string> done;
    if (const std::scoped_lock lock(guard); !done.insert(path).second) return;

    const fs::path file(path);
    const std::string leftover = file.filename().string() + ".tmp";
    const std::string temporary = file.filename().string() + std::string(TemporaryMark);
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            const bool ours = name.size() == temporary.size() + TemporaryDigits && name.starts_with(temporary) &&
                              IsAbandonedTemporary(name, entry.path());
            if (name == leftover || ours) unlink(entry.path().c_str());
        }
    } catch (const fs::filesystem_error&) {
        // What is left is only clutter.
    }
}

}  // namespace

NotAFile::NotAFile(const std::string& path, bool isLink) : std::system_error(isLink, Refusals, "cannot open " + path) {}

Descriptor::Descriptor(std::string path, int flags)
    : m_Path(std::move(path)), m_Number((flags & O_DIRECTORY) ? OpenFolder(m_Path, flags) : OpenFile(m_Path, flags)) {}

Descriptor::~Descriptor() {
    close(m_Number);
}

// The size is asked first, and the reads stop one byte past `most`, so that a file that grows meanwhile fails too.
std::string Descriptor::ReadAll(std::size_t most) const {
    struct stat file {};
    if (fstat(m_Number, &file) != 0) Fail("read", m_Path);
    if (static_cast<std::uintmax_t>(file.st_size) > most) Fail("read", m_Path, EFBIG);
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(m_Number, block, std::min(sizeof block - 1, most - bytes.size()) + 1)) {
        if (count < 0 && errno != EINTR) Fail("read", m_Path);
        if (count > 0) bytes.append(block, count);
        if (bytes.size() > most) Fail("read", m_Path, EFBIG);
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

std::string Read(const std::string& path, std::size_t most) {
    return Descriptor(path, O_RDONLY).ReadAll(most);
}

void Replace(const std::string& path, std::string_view bytes, Durable durable) {
    const std::string folder = MakeFolderOf(path);
    std::optional<Descriptor> file;
    const std::string temporary = MakeTemporary(path, file);
    try {
        file->WriteAll(bytes);
        if (durable == Durable::Yes) file->Sync();
        // The rename replaces whatever stands at the path, a link included, and writes through nothing.
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    RemoveLeftovers(folder, path);
    if (durable == Durable::Yes) Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    const off_t size = lseek(file.Number(), 0, SEEK_END);
    try {
        file.WriteAll(bytes);
    } catch (...) {
        // The failed write is the error to report, whether or not this succeeds.
        [[maybe_unused]] const int ignored = ftruncate(file.Number(), size);
        throw;
    }
}

void MakeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the folder " + folder);
}

}  // namespace Platform::Disk
