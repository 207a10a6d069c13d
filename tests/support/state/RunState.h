#pragma once

// The classes that keep private statics befriend these, so that a test can put them back as a new run finds them.
namespace Zentri {
struct RunState {
    static bool Restore();
};
}  // namespace Zentri

namespace Tessary {
struct RunState {
    static bool Restore();
};
}  // namespace Tessary
