#pragma once

#include <cstdio>
#include <string>

namespace Platform {

// Tells the player of trouble with the machine.
inline void Notice(const std::string& message) {
    std::fprintf(stderr, "tessary: %s\n", message.c_str());
}

}  // namespace Platform
