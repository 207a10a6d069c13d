#pragma once

#include <span>
#include <string_view>

// Each reader of outside bytes. A target refuses what it cannot read, and must never crash, hang or leak.
namespace Fuzz {

struct Target {
    std::string_view name;  // also that of its folder under corpus/
    void (*run)(std::string_view bytes);
};

// They need a running application.
std::span<const Target> Targets();

}  // namespace Fuzz
