/*
 * Opens links, shares texts and saves pictures by means of the desktop. Links and sharing go
 * through the Outlet function each class was given, which reports success. Sharing and saved
 * pictures leave a toast in the shared Overlays, while a link that fails to open is told to stderr
 * alone.
 */
#include "platform/desktop/Outlets.h"

#include <SDL_clipboard.h>
#include <SDL_misc.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/Overlays.h"

namespace Platform {
namespace {

// The opener would take anything without a scheme for an option or for a file.
bool HasScheme(std::string_view url) {
    const auto isSchemeLetter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    const auto end = std::ranges::find_if_not(url, isSchemeLetter);
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool OpenWithSystem(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string UserPicturesFolder() {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    constexpr std::string_view Home = "$HOME";
    const std::string home = Variable("HOME");
    if (home.empty()) return {};

    const std::string config = Variable("XDG_CONFIG_HOME");
    std::ifstream names((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");
    // A missing file yields no lines, which leads to the fallback below.
    for (std::string line; std::getline(names, line);) {
        if (!line.starts_with(Key)) continue;
        std::string folder;
        // Strips the quotes: "$HOME/Images" with a home of /home/me becomes /home/me/Images. A
        // path that is still relative is passed over.
        std::istringstream(line.substr(Key.size())) >> std::quoted(folder);
        if (folder.starts_with(Home)) folder.replace(0, Home.size(), home);
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

bool OpenerLinks::Open(const std::string& url) {
    if (!HasScheme(url)) return false;
    if (m_Opener(url)) return true;
    Notice("cannot open " + url);
    return false;
}

void ClipboardShareSheet::Share(const Message& message) {
    m_Overlays->toast = m_Clipboard(message.body) ? Overlays::Toast::Copied : Overlays::Toast::NotCopied;
}

std::string FolderGallery::Insert(std::string_view png, const std::string& title, const std::string&) {
    if (m_Folder.empty()) throw std::runtime_error("there is no folder for pictures");
    std::string name = title;
    // A slash in the title would otherwise name a folder.
    std::ranges::replace(name, '/', '_');
    std::string path = fmt::format("{}/{}.png", m_Folder, name);
    // An existing picture is kept: if a_b.png is there, the title "a/b" gives "a_b (2).png".
    for (int copy = 2; std::filesystem::exists(path); ++copy)
        path = fmt::format("{}/{} ({}).png", m_Folder, name, copy);

    Disk::MakeFolder(m_Folder);
    Disk::Replace(path, png);
    // Set only after the write, since a failure there throws past it.
    m_Overlays->toast = Overlays::Toast::PictureSaved;
    return "file://" + path;
}

}  // namespace Platform
