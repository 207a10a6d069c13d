#include "app/NoticeText.h"

#include "framework/interface/localization/StringLocalizer.h"

namespace App {

std::string NoticeText(const Platform::PlayerNotice& notice) {
    const std::string key = Platform::NoticeTextKey(notice.kind);
    std::string text = Zentri::StringLocalizer::GetLocalizedString(key);
    // The localizer gives back the key of a text it does not have.
    if (text == key) return {};
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, notice.detail);
    return text;
}

}  // namespace App
