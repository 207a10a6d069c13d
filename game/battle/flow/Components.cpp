/*
 * Hands the engine the component types of the battle flow in one call; a new type joins them by
 * being added to this list, with its header included above.
 */
#include "game/Components.h"

#include "game/battle/flow/BGObjectCreator.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/EnterGameEvent.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/flow/StageManager.h"

namespace Tessary {

void RegisterFlowComponents() {
    Engine::Register<BattleInfoManager, BG_Object, BG_Root, BGObjectCreator, EnterGameEvent, PlayManager,
                     ResourcesManager, RootTransformManager, StageManager>();
}

}  // namespace Tessary
