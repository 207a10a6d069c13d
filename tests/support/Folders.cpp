#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace fs = std::filesystem;

std::string SourcePath(const std::string& path) {
    return TESSARY_SOURCE_DIR "/" + path;
}

std::string BuildPath(const std::string& path) {
    return fs::read_symlink("/proc/self/exe").parent_path() / path;
}

TemporaryFolder::TemporaryFolder() : m_Path(fs::temp_directory_path() / "tessary-test-XXXXXX") {
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make " + m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(m_Path) / name;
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
