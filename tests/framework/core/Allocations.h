#pragma once

namespace Testing {

// How often this thread has taken memory from the heap. Compare two readings.
long AllocationCount();

}  // namespace Testing
