#include "platform/desktop/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {

void OpenClosedStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one, since those below it are open by now.
        const int null = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null < 0 || null == stream) continue;
        dup2(null, stream);
        close(null);
    }
}

}  // namespace Platform
