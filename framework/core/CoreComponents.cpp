/*
 * Registers the component types of the framework's core with the engine in a single call.
 */
#include "framework/core/CoreComponents.h"

#include "framework/core/behaviours/Billboard.h"
#include "framework/core/behaviours/DestroyTimer.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/core/behaviours/MoveBehaviour.h"
#include "framework/core/behaviours/ObjectInstantiater.h"
#include "framework/core/behaviours/RandomAniPlayer.h"
#include "framework/core/behaviours/ScreenLook.h"
#include "framework/core/components/ChildMaker.h"
#include "framework/core/components/UserIdentity.h"
#include "framework/core/pools/PooledParticle.h"
#include "framework/core/routines/IntervalProcessor.h"
#include "framework/core/routines/RoutineRunner.h"
#include "framework/core/serialization/LogManager.h"

namespace Zentri {

void RegisterCoreComponents() {
    // A new core component needs its header included above and its type added to this list.
    // DelayValue does not belong here, as it is no component but a plain object that its owner
    // holds and updates.
    Engine::Register<Billboard, ChildMaker, DestroyTimer, FrameRateManager, IntervalProcessor, LogManager,
                     MoveBehaviour, ObjectInstantiater, PooledParticle, RandomAniPlayer, RoutineRunner, ScreenLook,
                     UserIdentity>();
}

}  // namespace Zentri
