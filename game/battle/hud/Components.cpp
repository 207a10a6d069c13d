/*
 * Makes the engine know the eleven component types of the battle HUD in a single call, so a new
 * HUD component has to be added to the list here.
 */
#include "game/Components.h"

#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/hud/CoolRoot.h"
#include "game/battle/hud/Gauges.h"
#include "game/battle/hud/InterpolaterNumber.h"
#include "game/battle/hud/StageStartCountText.h"
#include "game/battle/hud/Timer.h"
#include "game/battle/hud/VirtualInput.h"

namespace Tessary {

void RegisterHudComponents() {
    Engine::Register<VirtualInput, ContinuePanel, Timer, HPGauge, MPGauge, CoolRoot, SkillCoolGauge,
                     StageStartCountText, ClearMessage, InterpolaterNumber, PointText>();
}

}  // namespace Tessary
