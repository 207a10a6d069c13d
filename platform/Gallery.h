#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The player's pictures.
class Gallery {
public:
    virtual ~Gallery() = default;

    // Gives the new picture's address, and never replaces another picture. Throws on failure.
    virtual std::string Insert(std::string_view png, const std::string& title, const std::string& description) = 0;
};

}  // namespace Platform
