// The game's static state, put back between tests.
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/StageStartCountText.h"
#include "game/meta/account/GameAnalyticsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/state/RunState.h"

namespace Tessary {

// Copies the game's events and the first-open flag as the program starts, so that neither a
// subscriber nor a reserved first open passes from one test to the next.
bool RunState::Restore() {
    return Testing::RestoreBetweenTests(BattleInfoManager::onEndFreeSkillSelect, PlayManager::onEnterGame,
                                        PlayManager::onEnterGameDirection, PlayManager::onStartGame,
                                        StageManager::onClearStage, StageStartCountText::onFinishCount,
                                        GameAnalyticsManager::s_isReservedFirstOpen);
}

namespace {
// The list of resets is made on first use, so this may register before the other files' statics
// are ready.
const bool restored = RunState::Restore();
}

}  // namespace Tessary
