/*
 * Feeds the share button with the game's message, subject and title in Korean or English, plus the
 * market address from the settings. TakeLanguage passes the chosen set to Initialize, once at
 * start and again on each click.
 */
#include "game/battle/common/UIButtonShareTessary.h"

#include "engine/scene/Application.h"
#include "game/battle/common/Util.h"

namespace Tessary {

const std::string& UIButtonShareTessary::MARKET_URL() {
    return Engine::Application::Setting("marketUrl");
}

// The language may have been loaded or changed since the start.
void UIButtonShareTessary::OnClickShare() {
    // Goes before the base handler, so that the click is handled with freshly chosen texts.
    TakeLanguage();
    UIButtonShare::OnClickShare();
}

void UIButtonShareTessary::Describe(Engine::Description& d) {
    UIButtonShare::Describe(d);
    d.Field("Message", Message);
    d.Field("Message_Eng", Message_Eng);
    d.Field("Subject", Subject);
    d.Field("Subject_Eng", Subject_Eng);
    d.Field("Title", Title);
    d.Field("Title_Eng", Title_Eng);
}

void UIButtonShareTessary::OnStart() {
    UIButtonShare::OnStart();
    TakeLanguage();
}

void UIButtonShareTessary::TakeLanguage() {
    Initialize(Util::GetText_Language(Message, Message_Eng), Util::GetText_Language(Subject, Subject_Eng),
               Util::GetText_Language(Title, Title_Eng), MARKET_URL());
}

}  // namespace Tessary
