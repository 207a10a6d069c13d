#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

namespace Platform::Disk {
namespace {

namespace fs = std::filesystem;

// A temporary is the file's name, this mark, and six letters or digits; earlier builds wrote twelve hexadecimal digits.
constexpr std::string_view TemporaryMark = ".tmp-";
constexpr std::string_view TemporaryLetters = "XXXXXX";
constexpr std::size_t EarlierTemporaryDigits = 12;
// A temporary of ours that has not been renamed for this long was left by a crash, not by a writer at work.
constexpr std::time_t AbandonedAfter = 60;

// The mode that a new file is given. It is read before any thread is started, since reading it means changing it.
const mode_t NewFileMode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}();

[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + ' ' + path);
}

// Not zero, which would read as no error at all.
enum Refusal { NotRegular = 1, Link };

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "disk"; }
    std::string message(int refusal) const override {
        return refusal == Link ? "a link stands in its place" : "it is not a regular file";
    }
};

const RefusalCategory Refusals;

std::string MakeFolderOf(const std::string& path) {
    const std::string folder = fs::absolute(path).parent_path();
    MakeFolder(folder);
    return folder;
}

// Unless it may, the link at the end of a path is not followed; and a pipe does not wait for its other end. So what
// stands in a file's place is refused before a byte is read or written.
int OpenFile(const std::string& path, int flags, Links links) {
    const int follow = links == Links::Follow ? 0 : O_NOFOLLOW;
    const int number = open(path.c_str(), flags | follow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, NewFileMode);
    if (number < 0) {
        // A link under O_NOFOLLOW, or a pipe without a reader or a device without a driver under O_NONBLOCK.
        const int error = errno;
        struct stat entry {};
        const int status = links == Links::Follow ? stat(path.c_str(), &entry) : lstat(path.c_str(), &entry);
        if ((error == ELOOP || error == ENXIO) && status == 0 && !S_ISREG(entry.st_mode)) {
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

bool IsLetterOrDigit(unsigned char c) {
    return std::isalnum(c) != 0;
}

bool IsHexadecimalDigit(unsigned char c) {
    return std::isdigit(c) != 0 || (c >= 'a' && c <= 'f');
}

// Whether a name is that of one of our temporaries: of the file `of`, or of any file when that is empty.
bool IsTemporary(std::string_view name, std::string_view of = {}) {
    const std::size_t mark = name.rfind(TemporaryMark);
    if (mark == std::string_view::npos || mark == 0 || (!of.empty() && name.substr(0, mark) != of)) return false;
    const std::string_view letters = name.substr(mark + TemporaryMark.size());
    return (letters.size() == TemporaryLetters.size() && std::ranges::all_of(letters, IsLetterOrDigit)) ||
           (letters.size() == EarlierTemporaryDigits && std::ranges::all_of(letters, IsHexadecimalDigit));
}

// When a regular file was last written, or nothing for anything else; unlinking never follows a link.
std::optional<std::time_t> RegularFileTime(const fs::path& entry) {
    struct stat file {};
    if (lstat(entry.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
    return file.st_mtime;
}

// Removes the temporaries of `file` in `folder` that a write cut short left long enough ago, and tells whether a
// younger one stays. Only regular files of exactly such a name go, so nothing of anyone else's in a shared folder, and
// no link.
bool RemoveAbandoned(const std::string& folder, const std::string& file) {
    const std::time_t now = std::time(nullptr);
    bool young = false;
    try {
        for (const fs::directory_entry& each : fs::directory_iterator(folder)) {
            const std::string name = each.path().filename();
            const std::optional<std::time_t> written =
                IsTemporary(name, file) ? RegularFileTime(each.path()) : std::nullopt;
            if (!written) continue;
            if (*written + AbandonedAfter <= now) {
                unlink(each.path().c_str());
            } else {
                young = true;
            }
        }
    } catch (const fs::filesystem_error&) {
        // What is left is only clutter.
    }
    return young;
}

// Removes the temporaries that a crash left beside the file, and the fixed-name one of earlier versions. One that is
// not old enough may be a writer's at work in a shared folder, so the folder is looked at again at the next write,
// until none is left; once that is so, it is not looked at again in this process.
void RemoveLeftovers(const std::string& folder, const std::string& path) {
    static std::mutex guard;
    static std::set<std::string> settled;
    const std::scoped_lock lock(guard);
    if (settled.contains(path)) return;

    const std::string file = fs::path(path).filename();
    unlink((fs::path(folder) / (file + ".tmp")).c_str());
    if (!RemoveAbandoned(folder, file)) settled.insert(path);
}

}  // namespace

NotAFile::NotAFile(const std::string& path, bool isLink)
    : std::system_error(isLink ? Link : NotRegular, Refusals, "cannot open " + path) {}

Descriptor::Descriptor(std::string path, int flags, Links links)
    : m_Path(std::move(path)),
      m_Number((flags & O_DIRECTORY) ? OpenFolder(m_Path, flags) : OpenFile(m_Path, flags, links)) {}

// The name is a fresh one, and O_EXCL refuses whatever is already at it, a planted link included.
Descriptor Descriptor::MakeTemporary(const std::string& path) {
    std::string temporary = path + std::string(TemporaryMark) + std::string(TemporaryLetters);
    const int number = mkostemp(temporary.data(), O_CLOEXEC);
    if (number < 0) Fail("make a temporary for", path);
    // It is made for its owner alone, and is to have the mode of any other new file.
    if (fchmod(number, NewFileMode) != 0) {
        const int error = errno;
        close(number);
        unlink(temporary.c_str());
        Fail("make a temporary for", path, error);
    }
    return Descriptor(std::move(temporary), number, nullptr);
}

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

std::string Read(const std::string& path, Links links, std::size_t most) {
    return Descriptor(path, O_RDONLY, links).ReadAll(most);
}

void Replace(const std::string& path, std::string_view bytes, Durable durable) {
    const std::string folder = MakeFolderOf(path);
    const Descriptor file = Descriptor::MakeTemporary(path);
    try {
        file.WriteAll(bytes);
        if (durable == Durable::Yes) file.Sync();
        // The rename replaces whatever stands at the path, a link included, and writes through nothing.
        if (std::rename(file.Path().c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        unlink(file.Path().c_str());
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

void RemoveAbandonedTemporaries(const std::string& path) {
    const fs::path file(path);
    RemoveAbandoned(file.parent_path(), file.filename());
}

void RemoveTemporaries(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& each : fs::directory_iterator(folder, error)) {
        if (IsTemporary(each.path().filename().native()) && RegularFileTime(each.path())) {
            unlink(each.path().c_str());
        }
    }
}

}  // namespace Platform::Disk
