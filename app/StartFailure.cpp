#include "app/StartFailure.h"

#include <SDL_messagebox.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

#include "app/NoticeText.h"

#include "framework/interface/localization/StringLocalizer.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/PreferenceFile.h"

namespace App {

using Zentri::StringLocalizer;

namespace {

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

}  // namespace

StartFailureBox MakeStartFailureBox(const std::exception& error, const std::string& dataFolder,
                                    const std::string& deviceLanguage, const std::string& table) {
    const auto* notice = dynamic_cast<const Platform::NoticeError*>(&error);
    if (!notice) return {};
    // The scene is not loaded, so the table is read here. A table that does not parse leaves no texts, and English
    // stands in for them.
    StringLocalizer::ParseTable(table, PlayersLanguage(dataFolder, deviceLanguage));
    const std::string text = NoticeText(notice->Notice());
    return {TextOr("NOTICE_TITLE", "Tessary"), text.empty() ? error.what() : text, TextOr("OK", "OK")};
}

bool NameAUtf8Locale() {
    // An empty name is the one that the environment gives.
    if (IsUtf8("")) return true;
    if (!IsUtf8("C.UTF-8")) return false;
    setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}

void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage) {
    Platform::Notice(error.what());
    StartFailureBox box = MakeStartFailureBox(error, dataFolder, deviceLanguage, ReadTable());
    if (box.text.empty()) return;
    if (!NameAUtf8Locale() && !(IsAscii(box.title) && IsAscii(box.text) && IsAscii(box.button))) {
        box = MakeStartFailureBox(error, dataFolder, deviceLanguage, {});
    }
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, box.button.c_str()};
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_ERROR, nullptr, box.title.c_str(), box.text.c_str(), 1, &button, nullptr};
    // Without a display there is no box, and stderr has said it already.
    int pressed = 0;
    SDL_ShowMessageBox(&data, &pressed);
}

}  // namespace App
