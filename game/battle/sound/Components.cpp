/*
 * Registers the sound manager and the three components that play sounds through it or from its
 * clips.
 */
#include "game/Components.h"

#include "game/battle/sound/InterfaceSound.h"
#include "game/battle/sound/PlaySoundObject.h"
#include "game/battle/sound/SoundManager.h"

namespace Tessary {

void RegisterSoundComponents() {
    Engine::Register<SoundManager, PlaySoundObject, PlaySoundObject_Self, InterfaceSound>();
}

}  // namespace Tessary
