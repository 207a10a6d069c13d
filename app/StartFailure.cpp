#include "app/StartFailure.h"

#include <SDL_messagebox.h>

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

}  // namespace

std::string StartFailureText(const std::exception& error, const std::string& dataFolder,
                             const std::string& deviceLanguage) {
    const auto* notice = dynamic_cast<const Platform::NoticeError*>(&error);
    if (!notice) return {};
    // The scene is not loaded, so the table is read here; failing that, the English message stands in.
    std::string text;
    try {
        const std::string table =
            Platform::Disk::Read(Platform::DesktopFiles::FindAssetFolder() + "/resources/Localization/Texts.csv",
                                 Platform::Disk::Links::Follow);
        if (StringLocalizer::ParseTable(table, PlayersLanguage(dataFolder, deviceLanguage))) {
            text = NoticeText(notice->Notice());
        }
    } catch (const std::exception&) {
        text.clear();
    }
    return text.empty() ? error.what() : text;
}

void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage) {
    Platform::Notice(error.what());
    const std::string text = StartFailureText(error, dataFolder, deviceLanguage);
    if (text.empty()) return;
    const std::string title = StringLocalizer::GetLocalizedString("NOTICE_TITLE");
    const std::string ok = StringLocalizer::GetLocalizedString("OK");
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, ok.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &button, nullptr};
    // Without a display there is no box, and stderr has said it already.
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace App
