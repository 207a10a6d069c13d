#pragma once

#include <vector>

#include "framework/core/components/CachedComponent.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// A window that takes the focus when it is enabled in front of its siblings, and hands it back when it is disabled.
class UIFocusWindow : public CachedComponent {
public:
    static inline EventEx::Type<UIFocusWindow*> onWindowFocused;
    static inline EventEx::Type<UIFocusWindow*> onWindowUnfocused;
    EventEx::Type<> onFocused;
    EventEx::Type<> onUnfocused;

    static UIFocusWindow* GetFocusedWindow() { return s_lstFocusedUI.empty() ? nullptr : s_lstFocusedUI.front().Get(); }
    static void OnFocusedWindow(UIFocusWindow* focusedWindow);
    static void OnClosedWindow(UIFocusWindow* closedWindow);
    static void CloseAllWindow();
    // Tells nobody.
    static void ClearFocusedUI() { s_lstFocusedUI.clear(); }
    // Makes it the last of its siblings.
    static void MoveToFront(Engine::SceneObject& object);

    bool isFocused() const { return GetFocusedWindow() == this; }
    // Brings the window to the front, whether it is open or not.
    void OpenWindow();
    void CloseWindow() { Owner().SetActive(false); }
    void OnFocused();
    void OnUnfocused();

    void Describe(Engine::Description& d) override;
    void OnEnable() override;
    void OnDisable() override { OnClosedWindow(this); }

private:
    bool MakeLastSiblingIfFocused();

    static inline std::vector<Engine::Handle<UIFocusWindow>> s_lstFocusedUI;  // the focused one first
    bool m_bCloseAll = true;
};

// The base of a behaviour that follows a window's focus. Overrides of the hooks call the base first.
class UIWindowComponent : public CachedComponent {
public:
    UIFocusWindow* focusWindow() const {
        return m_focusWindow ? m_focusWindow.Get() : Owner().GetComponent<UIFocusWindow>();
    }
    bool isFocused() const { return focusWindow() && focusWindow()->isFocused(); }

    virtual void OnFocused() {}
    virtual void OnUnfocused() {}
    virtual void OpenWindow();
    virtual void EscapeWindow() { UIWindowComponent::CloseWindow(); }
    virtual void CloseWindow();

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    UIWindowComponent() = default;

private:
    Engine::Handle<UIFocusWindow> m_focusWindow;  // the one on this object when unset
};

}  // namespace Zentri
