#pragma once

#include <string>

#include "platform/desktop/Disk.h"

namespace Platform {

// Keeps a second game out of a data folder. The system drops the lock with the process, so a crash leaves none behind.
class FolderLock {
public:
    // Makes the folder, and clears it of the temporaries that a stopped game left. Throws when it cannot be written, or
    // when another game has it.
    explicit FolderLock(const std::string& folder);

private:
    Disk::Descriptor m_Folder;
};

}  // namespace Platform
