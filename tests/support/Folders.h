#pragma once

#include <string>

#include "platform/desktop/TemporaryFolder.h"

namespace Testing {

// The full path of a file of the repository.
std::string SourcePath(const std::string& path);
// The full path of a file beside the test program, such as another program of this build.
std::string BuildPath(const std::string& path);

class TemporaryFolder : public Platform::TemporaryFolder {
public:
    // Makes the folders on the way, and returns the file's full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
};

// Empty for a file that cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace Testing
