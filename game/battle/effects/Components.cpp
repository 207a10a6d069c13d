/*
 * Registers the effect components with the engine in one call; a new component of this folder has
 * to join the list.
 */
#include "game/Components.h"

#include "game/battle/effects/Decorations.h"
#include "game/battle/effects/EffectManager.h"
#include "game/battle/effects/MainCamera.h"

namespace Tessary {

void RegisterEffectComponents() {
    Engine::Register<AnimationEvent_Dummy, CompParticleScaler, EffectManager, MainCamera, MessageSender, RatePostion,
                     Rotater, SelfDestroy, Shader_UnscaledTimeUpdater>();
}

}  // namespace Tessary
