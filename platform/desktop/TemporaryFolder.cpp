/*
 * Makes a uniquely named folder under the system's temporary folder and removes it with its
 * contents on destruction.
 */
#include "platform/desktop/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Platform {

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "tessary-XXXXXX") {
    // Fills in the X's within m_Path itself, so Path() names the folder that was made.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make the folder " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace Platform
