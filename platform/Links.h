#pragma once

#include <string>

namespace Platform {

// The browser, the store and other applications.
class Links {
public:
    virtual ~Links() = default;

    // Any scheme is opened, so check an address that came from outside. A text that is no address opens nothing.
    // Tells whether the address was handed on.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Platform
