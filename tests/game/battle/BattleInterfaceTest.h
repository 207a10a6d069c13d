/*
 * Gives tests of the battle's interface the paths of its windows and short checks on the state of
 * the game. The time scale and the listener's volume together tell whether play is held or runs
 * freely. Slow motion is neither, since its scale lies between 0 and 1.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "tests/game/WindowTest.h"

namespace Testing {

// Works the battle's interface with the pointer.
class BattleInterfaceTest : public WindowTest {
protected:
    static constexpr char Cards[] = "InGame/SkillSelectWindow";
    static constexpr char Properties[] = "InGame/SkillPropertySelectWindow";
    static constexpr char Artifacts[] = "InGame/ArtifactInventoryWindow";
    static constexpr char Pause[] = "InGame/PauseWindow";
    static constexpr char Result[] = "InGame/GameOverWindow";
    static constexpr char Idle[] = "InGame/ContinuePanel";
    static constexpr char Message[] = "Other/Popup_Message";
    static constexpr char Quit[] = "Other/Popup_Quit";

    static bool IsMuted() { return Engine::AudioListener::Volume() == 0; }
    static bool IsHeld() { return Engine::Time::Scale() == 0 && IsMuted(); }
    static bool IsRunningFreely() { return Engine::Time::Scale() == 1 && !IsMuted() && !Ui().IsOpenedFloatingWindow(); }

    void ClickPause() { Click("InGame/PauseButton", "Button"); }
    // Takes the amount from the battle itself, so no price is written here.
    static void GainLevel() { Battle().ObtainMP(Battle().NeedMP()); }
};

}  // namespace Testing
