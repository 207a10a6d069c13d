#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/desktop/Notice.h"

namespace Platform {
namespace {

const std::string& MakeWritable(const std::string& folder) {
    try {
        Disk::MakeFolder(folder);
    } catch (const std::system_error& error) {
        throw NoticeError(NoticeKind::FolderNotWritable, folder, error.what());
    }
    if (access(folder.c_str(), W_OK | X_OK) == 0) return folder;
    const std::error_code error(errno, std::generic_category());
    throw NoticeError(NoticeKind::FolderNotWritable, folder,
                      "cannot save progress in " + folder + ": " + error.message());
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : m_Folder(MakeWritable(folder), O_RDONLY | O_DIRECTORY) {
    // A file system without locks is no reason not to play.
    if (flock(m_Folder.Number(), LOCK_EX | LOCK_NB) == 0) {
        // No game writes here but this one, so a temporary of any age was left by one that was stopped.
        Disk::RemoveTemporaries(folder);
    } else if (errno == EWOULDBLOCK) {
        throw NoticeError(NoticeKind::AnotherGame, folder, "the game is already running on the data folder " + folder);
    }
}

}  // namespace Platform
