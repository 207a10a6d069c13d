/*
 * Registers the common components with the engine in a single call. A new component of this group
 * must join the list; UITextPlatforms has no header of its own and comes with PlatformSwitch.h.
 */
#include "game/Components.h"

#include "game/battle/common/LanguageLink.h"
#include "game/battle/common/LocalizeText.h"
#include "game/battle/common/PlatformSwitch.h"
#include "game/battle/common/UIButtonShareTessary.h"
#include "game/battle/common/UICanvasScaler.h"
#include "game/battle/common/UIWorldSpaceCameraScaler.h"
#include "game/battle/common/mrSc.h"

namespace Tessary {

void RegisterCommonComponents() {
    Engine::Register<LanguageLink, LocalizeText, mrSc, Perrinvale::UITextPlatforms, PlatformSwitch,
                     UIButtonShareTessary, UICanvasScaler, UIWorldSpaceCameraScaler>();
}

}  // namespace Tessary
