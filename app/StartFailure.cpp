#include "app/StartFailure.h"

#include <SDL_messagebox.h>

#include "framework/interface/localization/StringLocalizer.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/Notice.h"

namespace App {

using Zentri::StringLocalizer;

std::string StartFailureText(const std::exception& error, const std::string& language) {
    const auto* notice = dynamic_cast<const Platform::NoticeError*>(&error);
    if (!notice) return {};
    // The scene is not loaded, so the table is read here; failing that, the English message stands in.
    std::string text;
    try {
        const std::string table =
            Platform::Disk::Read(Platform::DesktopFiles::FindAssetFolder() + "/resources/Localization/Texts.csv");
        const auto column = language == "ko" ? StringLocalizer::LANGUAGE::KOREAN : StringLocalizer::LANGUAGE::ENGLISH;
        if (StringLocalizer::ParseTable(table, column)) {
            text = StringLocalizer::GetLocalizedString(Platform::NoticeTextKey(notice->Notice().kind));
        }
    } catch (const std::exception&) {
        text.clear();
    }
    if (text.empty() || text == Platform::NoticeTextKey(notice->Notice().kind)) return error.what();
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, notice->Notice().detail);
    return text;
}

void ReportStartFailure(const std::exception& error, const std::string& language, bool showBox) {
    Platform::Notice(error.what());
    const std::string text = StartFailureText(error, language);
    if (!showBox || text.empty()) return;
    const std::string title = StringLocalizer::GetLocalizedString("NOTICE_TITLE");
    // Without a display there is no box, and stderr has said it already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace App
