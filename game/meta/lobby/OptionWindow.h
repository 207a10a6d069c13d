/*
 * Declares the options window as a set of scene links, sprites and colours, plus the handlers for
 * its buttons. It has no field for the state of a switch; UpdateInfo derives the look from the
 * managers each time.
 */
#pragma once

#include <string>

#include "engine/scene/Application.h"
#include "game/battle/windows/BaseWindow.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Tessary {

// The player's switches, the backup, and the way to the prologue.
class OptionWindow : public BaseWindow {
public:
    Engine::Handle<Engine::Image> SoundButtonImage;
    Engine::Handle<Engine::Text> SoundButtonText;
    // Plain pointers that the window does not own; UpdateInfo shows SoundOff while the game is
    // muted, and SoundOn otherwise.
    const Engine::Sprite* SoundOn = nullptr;
    const Engine::Sprite* SoundOff = nullptr;
    Engine::Handle<Engine::Image> VibrationButtonImage;
    Engine::Handle<Engine::Text> VibrationButtonText;
    Engine::Color OnColor;
    Engine::Color OffColor = Engine::Color::Black;
    Engine::Handle<Engine::Image> EnglishImage;
    Engine::Handle<Engine::Image> KoreanImage;
    Engine::Color SelectedLanguageColor;
    Engine::Color NoSelectedLanguageColor;
    // Each is hidden while its address is empty.
    Engine::Handle<Engine::SceneObject> OtherGamesButtonObj;
    Engine::Handle<Engine::SceneObject> ShareButtonObj;

    static const std::string& OtherGamesUrl() { return Engine::Application::Setting("developerUrl"); }

    void Describe(Engine::Description& d) override;
    void Init() override;
    void Open() override;
    void UpdateInfo();

    void OnClickSound();
    void OnClickVibration();
    void OnClickKorean() { SetLanguage(Engine::SystemLanguage::Korean); }
    void OnClickEnglish() { SetLanguage(Engine::SystemLanguage::English); }
    void OnClickBackup();
    void OnClickRestore();
    void OnClickOtherGames();
    void OnClickPrologue();
    void OnClickClose() { Close(); }

private:
    // Both language handlers come through here, so that the stored value and the colours of the
    // buttons change together.
    void SetLanguage(Engine::SystemLanguage language);
};

}  // namespace Tessary
