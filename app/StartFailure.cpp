#include "app/StartFailure.h"

#include <SDL_messagebox.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <vector>

#include "app/NoticeText.h"

#include "framework/interface/localization/StringLocalizer.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/PreferenceFile.h"
#include "platform/desktop/Signals.h"

namespace App {

using Zentri::StringLocalizer;

namespace {

constexpr std::string_view Elision = "...";

// As a fixed font draws them: Hangul, Han, kana and the full-width forms take two columns.
bool IsWide(char32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
           (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
}

struct Letter {
    std::size_t size;
    int columns;
};

// The character of UTF-8 that begins at `at`. A byte that begins no whole character is one of its own, one column wide,
// so that no shape of a path splits a character or loses a byte.
Letter LetterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
    if (size == 0 || at + size > text.size()) return {1, 1};
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t next = at + 1; next < at + size; ++next) {
        const auto part = static_cast<unsigned char>(text[next]);
        if ((part & 0xC0) != 0x80) return {1, 1};
        code = code << 6 | (part & 0x3F);
    }
    return {size, IsWide(code) ? 2 : 1};
}

std::string_view WithoutTrailingSpaces(std::string_view line) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return line;
}

// A paragraph in lines of StartFailureColumns at most. A line takes letters while they fit, and then breaks after the
// last space or '/' in it, or else where it is full. A space may stand beyond the end, since it is not drawn there.
void FitParagraph(std::string_view paragraph, std::vector<std::string>& lines) {
    std::string line;
    int columns = 0;
    std::size_t breakAt = std::string::npos;  // the length of the line up to where it may break
    int columnsAtBreak = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const Letter letter = LetterAt(paragraph, at);
        const std::string_view letters = paragraph.substr(at, letter.size);
        at += letter.size;
        if (letters != " " && columns + letter.columns > StartFailureColumns) {
            const std::size_t kept = breakAt == std::string::npos ? line.size() : breakAt;
            lines.emplace_back(WithoutTrailingSpaces(std::string_view(line).substr(0, kept)));
            line.erase(0, kept);
            columns -= breakAt == std::string::npos ? columns : columnsAtBreak;
            breakAt = std::string::npos;
        }
        line += letters;
        columns += letter.columns;
        if (letters == " " || letters == "/") {
            breakAt = line.size();
            columnsAtBreak = columns;
        }
    }
    lines.emplace_back(WithoutTrailingSpaces(line));
}

StringLocalizer::LANGUAGE PlayersLanguage(const std::string& dataFolder, const std::string& deviceLanguage) {
    using enum StringLocalizer::LANGUAGE;
    const int chosen =
        dataFolder.empty()
            ? static_cast<int>(NONE)
            : Platform::PreferenceFile::Peek(dataFolder, StringLocalizer::PREFS_KEY_LANGUAGE, static_cast<int>(NONE));
    if (chosen == static_cast<int>(KOREAN) || chosen == static_cast<int>(ENGLISH)) {
        return static_cast<StringLocalizer::LANGUAGE>(chosen);
    }
    return deviceLanguage == "ko" ? KOREAN : ENGLISH;
}

// The table's text of the key, or else the English that stands in for it.
std::string TextOr(const char* key, const char* english) {
    std::string text = StringLocalizer::GetLocalizedString(key);
    return text == key ? english : text;
}

bool IsUtf8(const char* name) {
    const locale_t locale = newlocale(LC_CTYPE_MASK, name, nullptr);
    if (!locale) return false;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8;
}

bool IsAscii(const std::string& text) {
    for (const char letter : text) {
        if (static_cast<unsigned char>(letter) >= 0x80) return false;
    }
    return true;
}

std::string ReadTable() {
    try {
        return Platform::Disk::Read(Platform::DesktopFiles::FindAssetFolder() + "/resources/Localization/Texts.csv",
                                    Platform::Disk::Links::Follow);
    } catch (const std::exception&) {
        return {};
    }
}

// The toolkit draws the box in the locale that the environment names, which it takes while the box shows; any
// character but ASCII needs one of UTF-8. When the environment names none, this names one that the machine has. False
// when it has none, and the box must keep to ASCII.
bool NameAUtf8Locale() {
    // An empty name is the one that the environment gives.
    if (IsUtf8("")) return true;
    if (!IsUtf8("C.UTF-8")) return false;
    setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}

}  // namespace

StartFailureBox MakeStartFailureBox(const std::exception& error, const std::string& dataFolder,
                                    const std::string& deviceLanguage, const std::string& table) {
    const auto* notice = dynamic_cast<const Platform::NoticeError*>(&error);
    if (!notice) return {};
    // The scene is not loaded, so the table is read here. A table that does not parse leaves no texts, and English
    // stands in for them.
    StringLocalizer::ParseTable(table, PlayersLanguage(dataFolder, deviceLanguage));
    const std::string text = NoticeText(notice->Notice());
    return {TextOr("NOTICE_TITLE", "Tessary"), FitStartFailureText(text.empty() ? error.what() : text),
            TextOr("OK", "OK")};
}

std::string FitStartFailureText(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        FitParagraph(text.substr(start, end - start), lines);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (lines.size() > StartFailureLines) {
        constexpr std::size_t Head = (StartFailureLines - 1) / 2;
        const auto tail = lines.end() - (StartFailureLines - 1 - Head);
        lines.erase(lines.begin() + Head + 1, tail);
        lines[Head] = Elision;
    }
    std::string fitted = lines.front();
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) fitted += '\n' + *line;
    return fitted;
}

void ShowMessageBox(const StartFailureBox& box) {
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, box.button.c_str()};
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_ERROR, nullptr, box.title.c_str(), box.text.c_str(), 1, &button, nullptr};
    // Without a display there is no box, and stderr has said it already.
    int pressed = 0;
    SDL_ShowMessageBox(&data, &pressed);
}

void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage,
                        const ShowBox& show) {
    Platform::Notice(error.what());
    StartFailureBox box = MakeStartFailureBox(error, dataFolder, deviceLanguage, ReadTable());
    if (box.text.empty()) return;
    if (!NameAUtf8Locale() && !(IsAscii(box.title) && IsAscii(box.text) && IsAscii(box.button))) {
        box = MakeStartFailureBox(error, dataFolder, deviceLanguage, {});
    }
    // The toolkit's wait for the player goes on through signals, so the box shows in a process of its own.
    Platform::RunUntilQuitSignalled([&] { show(box); });
}

}  // namespace App
