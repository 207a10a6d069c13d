/*
 * Starts programs with fork and connects them to the test: pipes for input and output, a file for
 * errors. WriteLine and ReadLine carry the talk, and Wait closes the input, collects the exit
 * status once and keeps it. After that, Signal and further waits leave the process id alone, since
 * the system may give it to another process. InChildProcess instead runs a function in a fork and
 * returns its result through a pipe.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Testing {

std::string ReadToEnd(int descriptor) {
    std::string found;
    char block[256];
    for (ssize_t count; (count = read(descriptor, block, sizeof block)) > 0;) found.append(block, count);
    return found;
}

std::string InChildProcess(const std::function<std::string()>& run) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe to a child process");
    // Text still buffered would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string found = run();
        [[maybe_unused]] const ssize_t written = write(channel[1], found.data(), found.size());
        _exit(0);
    }
    close(channel[1]);
    // Read before the wait: a child with more to say than the pipe holds would block, and neither
    // side would move on.
    const std::string found = ReadToEnd(channel[0]);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return found;
}

ChildProcess::ChildProcess(std::vector<std::string> commandLine) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // An unread pipe could fill up and block the program; a file can also be read again from its
    // start.
    const std::string errorFile = m_Folder.Write("errors", "");

    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Without close-on-exec, another child could inherit a copy of the input's write end, and
    // closing ours would no longer end the input.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (m_Id = fork()) < 0) {
        throw std::runtime_error("cannot start " + commandLine.front());
    }
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(open(errorFile.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    m_Input = input[1];
    m_Output = fdopen(output[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGTERM);
    Wait();
    std::fclose(m_Output);
}

void ChildProcess::WriteLine(const std::string& line) {
    dprintf(m_Input, "%s\n", line.c_str());
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int character = 0; (character = std::fgetc(m_Output)) != '\n'; line += static_cast<char>(character)) {
        if (character == EOF) return std::nullopt;
    }
    return line;
}

std::string ChildProcess::Errors() const {
    return ReadFile(m_Folder.Path() + "/errors");
}

void ChildProcess::Signal(int signal) const {
    if (!m_Status) kill(m_Id, signal);
}

int ChildProcess::Wait() {
    if (!m_Status) {
        // A program that reads to the end of its input finishes only once this is closed.
        close(m_Input);
        m_Input = -1;
        int status = 0;
        waitpid(m_Id, &status, 0);
        // Ended by SIGTERM, which is 15, it gives 143.
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *m_Status;
}

}  // namespace Testing
