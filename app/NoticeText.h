#pragma once

#include <string>

#include "platform/desktop/Notice.h"

namespace App {

// What the player reads of a notice, in the language of the localization table as it is loaded, with its detail in
// place of "{0}". Empty when the table has no text for it.
std::string NoticeText(const Platform::PlayerNotice& notice);

}  // namespace App
