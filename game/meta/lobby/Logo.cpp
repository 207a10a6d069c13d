/*
 * Shows the logo over a closed lobby, keeps it up for a minimum time and for as long as the
 * account data is still loading, then fades it out and opens the lobby.
 */
#include "game/meta/lobby/Logo.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/lobby/LobbyWindow.h"

namespace Tessary {

void Logo::Describe(Engine::Description& d) {
    d.Required("LogoBG", LogoBG);
    d.Required("LogoImgae", LogoImgae);
    d.Field("StartDelay", StartDelay);
    d.Field("FadeInDuration", FadeInDuration);
    d.Field("Duration", Duration);
    d.Field("FadeOutDuration_Step_1", FadeOutDuration_Step_1);
    d.Field("FadeOutDuration_Step_2", FadeOutDuration_Step_2);
}

Engine::Routine Logo::CoLogo() {
    const Engine::Handle<LobbyWindow> lobby = UIManager::instance()->LobbyWindow();
    lobby->Close();
    LogoBG->SetEnabled(true);
    LogoImgae->SetEnabled(true);
    LogoImgae->SetAlpha(0);
    LogoBG->SetAlpha(1);
    co_await Engine::Seconds(StartDelay);

    Engine::Tween::Fade(*LogoImgae, 1, FadeInDuration);
    co_await Engine::Seconds(FadeInDuration + Duration);
    co_await Engine::Until(Zentri::CloudManager::isDataLoaded);

    Engine::Tween::Fade(*LogoImgae, 0, FadeOutDuration_Step_1);
    co_await Engine::Seconds(FadeOutDuration_Step_1 + FadeOutDuration_Step_2);

    // No wait follows this line, so both lobby calls run in the same step and do not depend on a
    // routine resuming on an object that is switched off.
    Owner().SetActive(false);
    lobby->Open();
    lobby->OnLogoEnd();
}

}  // namespace Tessary
