#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {
namespace {

const std::string& MakeWritable(const std::string& folder) {
    Disk::MakeFolder(folder);
    if (access(folder.c_str(), W_OK | X_OK) == 0) return folder;
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot save progress in " + folder);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : m_Folder(MakeWritable(folder), O_RDONLY | O_DIRECTORY) {
    // A file system without locks is no reason not to play.
    if (flock(m_Folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the data folder " + folder);
    }
}

}  // namespace Platform
