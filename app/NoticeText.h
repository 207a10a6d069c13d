#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/Notice.h"

namespace App {

// What the player reads of a notice, in the language of the localization table as it is loaded. A kind's text says
// what happened in the player's words; where the detail is a path, the text holds it in place of "{0}", with
// `pathBreak` after each separator, so that a line can break there and nowhere inside a name. Any other detail is
// the developer's, and stays on stderr. Empty when the table has no text for the kind.
std::string NoticeText(const Platform::PlayerNotice& notice, std::string_view pathBreak = {});

}  // namespace App
