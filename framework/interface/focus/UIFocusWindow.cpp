/*
 * Keeps the open windows in a list with the focused one first, and tells windows and their
 * components when focus moves. Opening brings a window to the front of its siblings and of the
 * list; closing it passes focus to the next in the list. UIWindowComponent forwards calls to its
 * window and listens to that window's focus events between OnCreate and OnDestroy.
 */
#include "framework/interface/focus/UIFocusWindow.h"

#include <limits>

namespace Zentri {

void UIFocusWindow::MoveToFront(Engine::SceneObject& object) {
    object.SetSiblingIndex(std::numeric_limits<int>::max());
}

void UIFocusWindow::OnFocusedWindow(UIFocusWindow* focusedWindow) {
    UIFocusWindow* const former = GetFocusedWindow();
    if (!focusedWindow || focusedWindow == former) return;
    // Removed first, so that a window stands in the list only once.
    std::erase(s_lstFocusedUI, focusedWindow);
    s_lstFocusedUI.insert(s_lstFocusedUI.begin(), focusedWindow);
    // Both windows are told after the list has changed, so their listeners already see the new
    // order.
    if (former) former->OnUnfocused();
    focusedWindow->OnFocused();
}

void UIFocusWindow::OnClosedWindow(UIFocusWindow* closedWindow) {
    if (!closedWindow) return;
    // Read before the erase, which would change the answer.
    const bool wasFocused = closedWindow->isFocused();
    std::erase(s_lstFocusedUI, closedWindow);
    if (!wasFocused) return;
    closedWindow->OnUnfocused();
    if (UIFocusWindow* next = GetFocusedWindow()) next->OnFocused();
}

void UIFocusWindow::CloseAllWindow() {
    // Walks a copy, since closing a window may change the list.
    for (UIFocusWindow* window : std::vector(s_lstFocusedUI)) {
        if (window && window->m_bCloseAll) window->CloseWindow();
    }
}

void UIFocusWindow::OpenWindow() {
    MoveToFront(Owner());
    // An active object gets no OnEnable from SetActive, so focus is taken directly. Otherwise
    // OnEnable takes it, and the move to the front above lets its sibling check pass.
    if (Owner().IsActive()) return OnFocusedWindow(this);
    Owner().SetActive(true);
}

void UIFocusWindow::OnFocused() {
    onFocused.Call();
    onWindowFocused.Call(this);
}

void UIFocusWindow::OnUnfocused() {
    onUnfocused.Call();
    onWindowUnfocused.Call(this);
}

void UIFocusWindow::Describe(Engine::Description& d) {
    d.Field("m_bCloseAll", m_bCloseAll);
    d.Handler("OpenWindow", &UIFocusWindow::OpenWindow);
    d.Handler("CloseWindow", &UIFocusWindow::CloseWindow);
}

void UIFocusWindow::OnEnable() {
    if (MakeLastSiblingIfFocused()) OnFocusedWindow(this);
}

// False while an active sibling lies in front.
bool UIFocusWindow::MakeLastSiblingIfFocused() {
    const Engine::SceneObject* parent = Owner().Parent();
    if (!parent) return true;
    // Only later siblings matter: at index 1 of 4, those at 2 and 3 are checked, and inactive ones
    // do not block.
    for (int i = Owner().SiblingIndex() + 1; i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->IsActive()) return false;
    }
    MoveToFront(Owner());
    return true;
}

void UIWindowComponent::OpenWindow() {
    if (UIFocusWindow* window = focusWindow()) window->OpenWindow();
}

void UIWindowComponent::CloseWindow() {
    if (UIFocusWindow* window = focusWindow()) window->CloseWindow();
}

void UIWindowComponent::Describe(Engine::Description& d) {
    d.Field("m_focusWindow", m_focusWindow);
    d.Handler("OpenWindow", &UIWindowComponent::OpenWindow);
    d.Handler("EscapeWindow", &UIWindowComponent::EscapeWindow);
    d.Handler("CloseWindow", &UIWindowComponent::CloseWindow);
}

void UIWindowComponent::OnCreate() {
    m_focusWindow = focusWindow();
    if (!m_focusWindow) return;
    m_focusWindow->onFocused.Add({this, &UIWindowComponent::OnFocused});
    m_focusWindow->onUnfocused.Add({this, &UIWindowComponent::OnUnfocused});
    // The window may have gained focus before this listener was added, so the missed call is made
    // up here.
    if (isFocused()) OnFocused();
}

void UIWindowComponent::OnDestroy() {
    if (!m_focusWindow) return;
    // Must name the same object and method pairs as OnCreate, or the window would go on calling a
    // destroyed component.
    m_focusWindow->onFocused.Delete({this, &UIWindowComponent::OnFocused});
    m_focusWindow->onUnfocused.Delete({this, &UIWindowComponent::OnUnfocused});
}

}  // namespace Zentri
