#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Folders.h"

namespace Testing {

// All that is left to read from the descriptor, up to its end.
std::string ReadToEnd(int descriptor);

// What `run` returns in a child process of the test's, which ends when it returns; its static state and its descriptors
// are its own.
std::string InChildProcess(const std::function<std::string()>& run);

// Another program, with its standard streams in the test's hands. It ends with this object, or with the test's process.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> commandLine);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    // Nothing once its output has ended.
    std::optional<std::string> ReadLine();
    // Its standard error so far.
    std::string Errors() const;

    void Signal(int signal) const;
    // Ends its input and waits for its exit status, which is 128 + n after signal n.
    int Wait();

private:
    TemporaryFolder m_Folder;
    pid_t m_Id = 0;
    int m_Input = -1;
    std::FILE* m_Output = nullptr;
    std::optional<int> m_Status;
};

}  // namespace Testing
