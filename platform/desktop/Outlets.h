#pragma once

#include <functional>
#include <memory>

#include "platform/Gallery.h"
#include "platform/Links.h"
#include "platform/ShareSheet.h"

// The ways in which the game hands something to the rest of the desktop.
namespace Platform {

struct Overlays;

// Takes a text out of the game, and tells whether that worked.
using Outlet = std::function<bool(const std::string& text)>;

// The opener gets the address as one argument, and no shell reads it.
bool OpenWithSystem(const std::string& url);
bool CopyToClipboard(const std::string& text);
// As the user's desktop names it, or else "Pictures" at home. Empty without a home.
std::string UserPicturesFolder();

class OpenerLinks final : public Links {
public:
    explicit OpenerLinks(Outlet opener) : m_Opener(std::move(opener)) {}

    bool Open(const std::string& url) override;

private:
    Outlet m_Opener;
};

// Sharing is copying the text, and telling the player so.
class ClipboardShareSheet final : public ShareSheet {
public:
    ClipboardShareSheet(Outlet clipboard, std::shared_ptr<Overlays> overlays)
        : m_Clipboard(std::move(clipboard)), m_Overlays(std::move(overlays)) {}

    void Share(const Message& message) override;

private:
    Outlet m_Clipboard;
    std::shared_ptr<Overlays> m_Overlays;
};

// A picture is a file named after its title.
class FolderGallery final : public Gallery {
public:
    FolderGallery(std::string folder, std::shared_ptr<Overlays> overlays)
        : m_Folder(std::move(folder)), m_Overlays(std::move(overlays)) {}

    std::string Insert(std::string_view png, const std::string& title, const std::string& description) override;

private:
    std::string m_Folder;
    std::shared_ptr<Overlays> m_Overlays;
};

}  // namespace Platform
