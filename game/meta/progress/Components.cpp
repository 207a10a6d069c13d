/*
 * Registers the four progress managers with the engine in one call; a new manager must join this
 * list.
 */
#include "game/Components.h"

#include "game/meta/progress/AchievementManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ClassManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {

void RegisterProgressComponents() {
    Engine::Register<AchievementManager, ArtifactManager, ClassManager, ResearchManager>();
}

}  // namespace Tessary
