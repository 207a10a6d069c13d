#pragma once

#include "engine/scene/Component.h"
#include "game/battle/sound/SoundId.h"

namespace Tessary {

// Gives a button or a window its sound, on the channel that is heard while a window holds the game.
class InterfaceSound : public Engine::Component {
public:
    // A click of the button on this object, each enabling, or only a call of the handler PlaySound.
    enum class Trigger { Click, Enable, Call };

    SoundId ID = SoundId::Button;
    Trigger On = Trigger::Click;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnEnable() override;

    void PlaySound();
};

}  // namespace Tessary
