#pragma once

namespace Platform {

// Puts /dev/null on whichever of standard input, output and error the launcher left closed. Otherwise the next file
// or connection opened takes that number, and what is written to stderr goes into it: into an X connection, which
// then waits for good. So it runs first in main, before anything is opened; the streams that are open stay as they are.
void OpenClosedStandardStreams();

}  // namespace Platform
