#include "framework/interface/focus/UIFocusObject.h"

#include <algorithm>

namespace Zentri {

// An invoked event may change the list, but the walk ends with it.
bool UIFocusObject::ProcessEscapeObjects() {
    return std::ranges::any_of(s_lstFocusedUI,
                               [](const UIFocusObject* object) { return object && object->ProcessEscape(); });
}

bool UIFocusObject::ProcessEscape() const {
    if (!onEscapeKey) return false;
    onEscapeKey->Invoke();
    return true;
}

void UIFocusObject::OnFocusedObject(UIFocusObject* focusObject) {
    if (!focusObject) return;
    RemoveFocusedObject(focusObject);
    s_lstFocusedUI.insert(s_lstFocusedUI.begin(), focusObject);
}

void UIFocusObject::RemoveFocusedObject(UIFocusObject* focusObject) {
    std::erase(s_lstFocusedUI, focusObject);
}

}  // namespace Zentri
