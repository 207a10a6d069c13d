#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/desktop/StandardStreams.h"
#include "tests/support/ChildProcess.h"

namespace Platform {
namespace {

// What stands on standard input, output and error after the call, in a process that starts with each of them closed
// ('c') or open on a pipe of its own ('p'): "null r" or "null w" for /dev/null read or written, "pipe" for the pipe
// that was there, "closed", or "other".
std::string StreamsAfterStart(const std::string& start) {
    return Testing::InChildProcess([&] {
        ino_t pipes[3] = {};
        for (int stream = 0; stream < 3; ++stream) {
            int own[2];
            if (start[stream] == 'p' && pipe(own) == 0) dup2(own[1], stream);
            struct stat status = {};
            pipes[stream] = fstat(stream, &status) == 0 ? status.st_ino : 0;
        }
        for (int stream = 0; stream < 3; ++stream) {
            if (start[stream] == 'c') close(stream);
        }
        OpenClosedStandardStreams();
        struct stat null = {};
        stat("/dev/null", &null);
        std::string found;
        for (int stream = 0; stream < 3; ++stream) {
            struct stat status = {};
            const int mode = fcntl(stream, F_GETFL) & O_ACCMODE;
            if (fstat(stream, &status) != 0) {
                found += "closed";
            } else if (S_ISCHR(status.st_mode) && status.st_rdev == null.st_rdev) {
                found += mode == O_RDONLY ? "null r" : mode == O_WRONLY ? "null w" : "null rw";
            } else {
                found += status.st_ino == pipes[stream] ? "pipe" : "other";
            }
            found += stream < 2 ? ", " : "";
        }
        return found;
    });
}

// A launcher that closes the streams leaves the numbers free, and the X connection would take the first; each closed
// one gets /dev/null, and one that is open is left as it is.
TEST(StandardStreams, EachClosedOneGetsDevNullAndAnOpenOneStays) {
    const struct {
        std::string start, expected;
    } cases[] = {
        {"ccc", "null r, null w, null w"}, {"pcc", "pipe, null w, null w"}, {"cpc", "null r, pipe, null w"},
        {"ppc", "pipe, pipe, null w"},     {"pcp", "pipe, null w, pipe"},   {"ppp", "pipe, pipe, pipe"},
    };
    for (const auto& [start, expected] : cases) EXPECT_EQ(StreamsAfterStart(start), expected) << start;
}

}  // namespace
}  // namespace Platform
