/*
 * Gives windows their common way to open, close and set themselves up. Open reports to UIManager
 * before the object becomes active, and Close hides before it leaves the floating list.
 */
#include "game/battle/windows/BaseWindow.h"

#include "engine/ui/RectTransform.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void BaseWindow::Describe(Engine::Description& d) {
    d.Field("FloatingUI", FloatingUI);
}

void BaseWindow::OnCreate() {
    if (!m_Init) Init();
}

void BaseWindow::Open() {
    UIManager& ui = *UIManager::instance();
    ui.OnWindowOpen(*this);
    Show();
    if (FloatingUI) ui.AddFloatingUI(*this);
    // Show may already have led to OnCreate and so to Init, hence the second look at the flag.
    if (!m_Init) Init();
}

void BaseWindow::Close() {
    Hide();
    if (FloatingUI) UIManager::instance()->RemoveFloatingUI(*this);
}

void BaseWindow::Init() {
    m_Init = true;
    m_WindowTransform = &Engine::RectTransform::Of(Owner());
}

void BaseWindow::Show() {
    Owner().SetActive(true);
}

void BaseWindow::Hide() {
    Owner().SetActive(false);
}

bool BaseWindow::IsOpen() const {
    return Owner().IsActive();
}

}  // namespace Tessary
