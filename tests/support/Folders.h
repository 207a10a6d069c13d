#pragma once

#include <string>

namespace Testing {

// The full path of a file of the repository.
std::string SourcePath(const std::string& path);
// The full path of a file beside the test program, such as another program of this build.
std::string BuildPath(const std::string& path);

// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    // Makes the folders on the way, and returns the file's full path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string m_Path;
};

// Empty for a file that cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace Testing
