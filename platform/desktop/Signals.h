#pragma once

namespace Platform {

// Turns SIGINT and SIGTERM into a request to quit, which also ends a blocking read. A broken pipe or a file size limit
// becomes a failed write, where it would have ended the process.
void CatchSignals();
bool IsQuitSignalled();

}  // namespace Platform
