/*
 * Turns a click, an enabling or a handler call into a PlayInterface call with the chosen ID. On
 * picks the path, and without a SoundManager nothing plays.
 */
#include "game/battle/sound/InterfaceSound.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/battle/sound/SoundManager.h"

namespace Tessary {

void InterfaceSound::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("On", On);
    d.Handler("PlaySound", &InterfaceSound::PlaySound);
}

void InterfaceSound::Validate() const {
    Engine::Require(On != Trigger::Click || Owner().GetComponent<Engine::Button>(), "On: Click needs a Button");
}

void InterfaceSound::OnCreate() {
    auto* button = Owner().GetComponent<Engine::Button>();
    if (On != Trigger::Click || !button) return;
    button->OnClick.Add([self = Engine::Handle<InterfaceSound>(this)] {
        // The listener is not taken off the button here, so at each click it checks that this
        // component still exists and is enabled.
        if (self && self->IsEnabled()) self->PlaySound();
    });
}

void InterfaceSound::OnEnable() {
    if (On == Trigger::Enable) PlaySound();
}

void InterfaceSound::PlaySound() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->PlayInterface(ID);
}

}  // namespace Tessary
