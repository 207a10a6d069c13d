#include "game/meta/lobby/LobbyWindow.h"

#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"

namespace Tessary {

void LobbyWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Handler("OnClickStart", &LobbyWindow::OnClickStart);
}

void LobbyWindow::OnClickStart() {
    const int stageID = StageManager::instance()->SelectedStageID();
    PlayManager::instance()->EnterGame(stageID, false, ClassManager::Kind_Class::Count);
}

}  // namespace Tessary
