#pragma once

#include <functional>

namespace Platform {

// How often a wait that a signal may miss looks whether a quit was signalled.
constexpr int SignalCheckMilliseconds = 250;

// Turns SIGINT and SIGTERM into a request to quit, which also ends a blocking read. A broken pipe or a file size limit
// becomes a failed write, where it would have ended the process.
void CatchSignals();
bool IsQuitSignalled();

// Runs `run` in a process of its own and waits for it to return, or for a quit to be signalled, which ends that
// process and every one that it started. For a wait that goes on through signals, such as a message box's. False when
// a quit ended it.
bool RunUntilQuitSignalled(const std::function<void()>& run);

}  // namespace Platform
