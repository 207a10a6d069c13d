#pragma once

#include <map>
#include <string>

#include "framework/core/DebugEmpty.h"
#include "framework/interface/focus/UIFocusWindow.h"
#include "framework/interface/focus/UIHandles.h"

namespace Zentri {

// A popup that is made from a template when it is first wanted, and found again by its name.
class UIPopup : public UIWindowComponent {
public:
    // Null when the template, or the popup that has the name, is no T.
    template <class T>
    static T* InitPopup(const Engine::SceneObject& original, const std::string& popupName,
                        Engine::SceneObject* parent) {
        if (UIPopup* known = Named(popupName)) {
            known->ShowUnder(parent);
            return dynamic_cast<T*>(known);
        }
        T* made = Engine::Instantiate(original, parent).GetComponent<T>();
        if (made) {
            made->Register(popupName);
        } else {
            DebugEmpty::LogErrorFormat("UIPopup.InitPopup({0}) - failed! : the template has no such popup", popupName);
        }
        return made;
    }

    static bool IsPopupOpened(const std::string& popupName);
    static void ClosePopup(const std::string& popupName);
    // Forgets the names. The popups stay.
    static void ClearPopup() { s_dicPopUp.clear(); }

    bool isOpened() const { return Owner().IsActive(); }
    void ClosePopup();
    virtual void Clear() { m_uiPopup.ClearUIHandle(); }

    void Describe(Engine::Description& d) override;
    void OnDestroy() override;

protected:
    UIHandlePopup m_uiPopup;

private:
    static UIPopup* Named(const std::string& popupName);
    void Register(const std::string& popupName);
    void ShowUnder(Engine::SceneObject* parent);

    static inline std::map<std::string, Engine::Handle<UIPopup>> s_dicPopUp;
    std::string m_szPopupName;
};

// A named popup with a message and one button.
class UIPopupSingle : public UIPopup {
public:
    static UIPopupSingle* CreatePopup(const Engine::SceneObject& original, Engine::SceneObject* parent,
                                      const std::string& popupName, const std::string& title,
                                      const std::string& message, const std::string& btnOkText,
                                      const EventEx::On<>& onClickOk);
    static UIPopupSingle* CreatePopup(const Engine::SceneObject& original, Engine::SceneObject* parent,
                                      const std::string& popupName, const std::string& title,
                                      const std::string& message, const EventEx::On<>& onClickOk) {
        return CreatePopup(original, parent, popupName, title, message, "OK", onClickOk);
    }

    void InitPopupSingle(const std::string& szTitle, const std::string& szMessage, const std::string& szButton,
                         const EventEx::On<>& callback);
    // Closes first, so the callback may show the same popup again.
    void OnClickOK(const EventEx::On<>& onClickOk);
    void Clear() override;

    void Describe(Engine::Description& d) override;

private:
    UIHandleButton m_uiButton;
};

}  // namespace Zentri
