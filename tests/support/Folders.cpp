/*
 * Finds files from the source tree's root or from the running program's folder, and moves whole
 * files to and from disk as raw bytes.
 */
#include "tests/support/Folders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

std::string SourcePath(const std::string& path) {
    return TESSARY_SOURCE_DIR "/" + path;
}

std::string BuildPath(const std::string& path) {
    // The link names the running program itself, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / path;
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(Path()) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace Testing
