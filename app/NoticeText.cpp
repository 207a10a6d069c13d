/*
 * Turns a notice into the player's text: its kind picks a localization key, the localizer supplies
 * the wording, and the notice's detail fills "{0}" where the kind's row allows it.
 */
#include "app/NoticeText.h"

#include <iterator>

#include "framework/interface/localization/StringLocalizer.h"

namespace App {
namespace {

struct Wording {
    const char* key;
    bool showsPath;
};

// By NoticeKind.
constexpr Wording Wordings[] = {
    {"NOTICE_ANOTHER_GAME", true},    {"NOTICE_FOLDER_NOT_WRITABLE", true}, {"NOTICE_SAVING_STOPPED", false},
    {"NOTICE_SAVING_RESUMED", false}, {"NOTICE_SAVE_SET_ASIDE", true},      {"NOTICE_SAVE_RESTORED", false},
    {"NOTICE_SAVE_UNREADABLE", true}, {"NOTICE_SAVE_LOST", true},
};
// Stops the build when a kind is added without its row; it cannot tell whether the rows are in the
// enum's order.
static_assert(std::size(Wordings) == static_cast<std::size_t>(Platform::NoticeKind::Count));

std::string Breakable(const std::string& path, std::string_view pathBreak) {
    std::string text;
    for (const char letter : path) {
        text += letter;
        // "/a/b" gets a break after each of its two slashes; an empty pathBreak leaves the path
        // unchanged.
        if (letter == '/') text += pathBreak;
    }
    return text;
}

}  // namespace

std::string NoticeText(const Platform::PlayerNotice& notice, std::string_view pathBreak) {
    const auto index = static_cast<std::size_t>(notice.kind);
    if (index >= std::size(Wordings)) return {};
    const Wording& wording = Wordings[index];
    std::string text = Zentri::StringLocalizer::GetLocalizedString(wording.key);
    // The localizer gives back the key of a text it does not have.
    if (text == wording.key) return {};
    const std::size_t at = text.find("{0}");
    // Replaces the three characters of the first "{0}" only.
    if (wording.showsPath && at != std::string::npos) text.replace(at, 3, Breakable(notice.detail, pathBreak));
    return text;
}

}  // namespace App
