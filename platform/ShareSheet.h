#pragma once

#include <string>

namespace Platform {

// Lets the player pass a text on to another application.
class ShareSheet {
public:
    struct Message {
        std::string body;
        std::string subject;
        std::string mimeType;
        bool showChooser = true;
        std::string chooserTitle;

        bool operator==(const Message&) const = default;
    };

    virtual ~ShareSheet() = default;

    virtual void Share(const Message& message) = 0;
};

}  // namespace Platform
