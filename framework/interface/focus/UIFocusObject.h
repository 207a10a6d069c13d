#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"

namespace Zentri {

// Something that wants the back key. Of those with an escape event, the one enabled last gets it.
class UIFocusObject : public Engine::Component {
public:
    std::optional<Engine::Listeners<>> onEscapeKey;

    // Both tell whether an escape event was invoked.
    static bool ProcessEscapeObjects();
    bool ProcessEscape() const;

    static UIFocusObject* GetFocusedObject() { return s_lstFocusedUI.empty() ? nullptr : s_lstFocusedUI.front().Get(); }
    static void OnFocusedObject(UIFocusObject* focusObject);
    static void RemoveFocusedObject(UIFocusObject* focusObject);
    static void ClearFocusedObjects() { s_lstFocusedUI.clear(); }

    void Describe(Engine::Description& d) override { d.Field("onEscapeKey", onEscapeKey); }
    void OnEnable() override { OnFocusedObject(this); }
    void OnDisable() override { RemoveFocusedObject(this); }
    void OnDestroy() override { RemoveFocusedObject(this); }

private:
    static inline std::vector<Engine::Handle<UIFocusObject>> s_lstFocusedUI;  // the newest first
};

}  // namespace Zentri
