/*
 * Shows and changes the player's settings for sound, vibration and language, and leads on to
 * backup, links and the prologue. The window keeps no copy of a setting: a click writes it through
 * AccountManager, and UpdateInfo then reads the settings back and recolours the buttons. A restore
 * from the cloud ends in the same UpdateInfo.
 */
#include "game/meta/lobby/OptionWindow.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/device/LinkPolicy.h"
#include "game/battle/common/UIButtonShareTessary.h"
#include "game/battle/sound/SoundManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/PrologueWindow.h"

namespace Tessary {

void OptionWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("SoundButtonImage", SoundButtonImage);
    d.Required("SoundButtonText", SoundButtonText);
    d.Required("SoundOn", SoundOn);
    d.Required("SoundOff", SoundOff);
    d.Required("VibrationButtonImage", VibrationButtonImage);
    d.Required("VibrationButtonText", VibrationButtonText);
    d.Field("OnColor", OnColor);
    d.Field("OffColor", OffColor);
    d.Required("EnglishImage", EnglishImage);
    d.Required("KoreanImage", KoreanImage);
    d.Field("SelectedLanguageColor", SelectedLanguageColor);
    d.Field("NoSelectedLanguageColor", NoSelectedLanguageColor);
    d.Required("OtherGamesButtonObj", OtherGamesButtonObj);
    d.Required("ShareButtonObj", ShareButtonObj);
    d.Handler("OnClickSound", &OptionWindow::OnClickSound);
    d.Handler("OnClickVibration", &OptionWindow::OnClickVibration);
    d.Handler("OnClickKorean", &OptionWindow::OnClickKorean);
    d.Handler("OnClickEnglish", &OptionWindow::OnClickEnglish);
    d.Handler("OnClickBackup", &OptionWindow::OnClickBackup);
    d.Handler("OnClickRestore", &OptionWindow::OnClickRestore);
    d.Handler("OnClickOtherGames", &OptionWindow::OnClickOtherGames);
    d.Handler("OnClickPrologue", &OptionWindow::OnClickPrologue);
    d.Handler("OnClickClose", &OptionWindow::OnClickClose);
}

// A restore brings its own language while this window is open.
void OptionWindow::Init() {
    BaseWindow::Init();
    // Added in Init and not in Open, so that showing the window again does not add the callback
    // again.
    Zentri::CloudManager::onLoadComplete.Add({this, &OptionWindow::UpdateInfo});
}

void OptionWindow::Open() {
    BaseWindow::Open();
    // Hiding the button also keeps a click from reaching OnClickOtherGames with an empty address.
    OtherGamesButtonObj->SetActive(!OtherGamesUrl().empty());
    ShareButtonObj->SetActive(!UIButtonShareTessary::MARKET_URL().empty());
    UpdateInfo();
}

void OptionWindow::UpdateInfo() {
    // Read from SoundManager, while OnClickSound flips the flag in AccountManager, so the button
    // counts on the mute having followed the flag by the time UpdateInfo runs.
    const bool isMute = SoundManager::instance()->IsMute();
    SoundButtonImage->SetSprite(isMute ? SoundOff : SoundOn);
    SoundButtonImage->SetColor(isMute ? OffColor : OnColor);
    SoundButtonText->SetColor(isMute ? OffColor : OnColor);

    const Engine::Color vibration = AccountManager::VibrationOnOff() ? OnColor : OffColor;
    VibrationButtonImage->SetColor(vibration);
    VibrationButtonText->SetColor(vibration);

    // Only Korean is tested for, so a stored language that is neither of the two lights the
    // English button.
    const bool isKorean =
        AccountManager::instance()->CurrentLanguage() == static_cast<int>(Engine::SystemLanguage::Korean);
    KoreanImage->SetColor(isKorean ? SelectedLanguageColor : NoSelectedLanguageColor);
    EnglishImage->SetColor(isKorean ? NoSelectedLanguageColor : SelectedLanguageColor);
}

void OptionWindow::OnClickSound() {
    AccountManager::SetSoundOnOff(!AccountManager::SoundOnOff());
    UpdateInfo();
}

void OptionWindow::OnClickVibration() {
    AccountManager::SetVibrationOnOff(!AccountManager::VibrationOnOff());
    UpdateInfo();
}

void OptionWindow::SetLanguage(Engine::SystemLanguage language) {
    // LobbyWindow observes this value and rewrites its own texts when it changes, so only this
    // window has to be refreshed here.
    AccountManager::instance()->SetCurrentLanguage(static_cast<int>(language));
    UpdateInfo();
}

void OptionWindow::OnClickBackup() {
    Zentri::CloudManager::AskSaveCloud();
}

void OptionWindow::OnClickRestore() {
    // The buttons are not refreshed here, as the load has only been asked for; onLoadComplete does
    // it.
    Zentri::CloudManager::AskLoadCloud();
}

void OptionWindow::OnClickOtherGames() {
    Zentri::OpenLink(OtherGamesUrl());
}

void OptionWindow::OnClickPrologue() {
    UIManager::instance()->PrologueWindow()->Open(false);
}

}  // namespace Tessary
