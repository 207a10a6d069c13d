/*
 * Stops base time while the quit question is shown and restores the former scale afterwards. Close
 * does nothing on a closed popup, so a stray call cannot bring back an outdated scale.
 */
#include "game/battle/windows/Popup_Quit.h"

#include "engine/scene/Application.h"
#include "framework/services/time/TimeManager.h"

namespace Tessary {

void Popup_Quit::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Handler("OnClickNo", &Popup_Quit::OnClickNo);
    d.Handler("OnClickQuit", &Popup_Quit::OnClickQuit);
}

void Popup_Quit::Open() {
    if (IsOpen()) return;  // or it would remember its own 0
    BaseWindow::Open();
    // Opened while the scale is 0, it restores 0.
    m_fOriTimeScale = Zentri::TimeManager::baseTimeScale;
    Zentri::TimeManager::SetTimeBaseScale(0);
}

void Popup_Quit::Close() {
    if (!IsOpen()) return;
    Zentri::TimeManager::SetTimeBaseScale(m_fOriTimeScale);
    BaseWindow::Close();
}

void Popup_Quit::OnClickQuit() {
    Engine::Application::Quit();
}

}  // namespace Tessary
