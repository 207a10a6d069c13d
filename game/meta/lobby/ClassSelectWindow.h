#pragma once

#include <vector>

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ClassManager.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
}  // namespace Engine

namespace Tessary {

// One class, in the lobby's row or the class window's grid.
class ClassSelectButton : public Engine::Component {
public:
    ClassManager::Kind_Class Class = ClassManager::Kind_Class::Count;
    Engine::Handle<Engine::Image> ClassImage;
    Engine::Handle<Engine::Text> Name;  // optional
    Engine::Handle<Engine::SceneObject> SelectObj;
    Engine::Handle<Engine::SceneObject> LockObj;
    Engine::Handle<Engine::SceneObject> RedPointObj;
    ClassManager::cbClass onClick;

    // Every button below `root`, each set to report its clicks to `callback`.
    static std::vector<Engine::Handle<ClassSelectButton>> Gather(const Engine::SceneObject& root,
                                                                 const ClassManager::cbClass& callback);

    void Describe(Engine::Description& d) override;
    void OnStart() override;

    bool IsSelected() const { return m_IsSelected; }
    bool IsLock() const { return m_IsLock; }
    void ComputeLock();
    void ComputeEnableLevelUp();
    void SetSelect(bool select);
    void RegisterCallBack(const ClassManager::cbClass& callback) { onClick = callback; }
    void OnClickClass() { onClick(Class); }

private:
    const ClassManager::User_Class* Row() const { return ClassManager::instance()->GetClass(Class); }

    bool m_IsSelected = false;
    bool m_IsLock = false;
};

// All classes at a glance. The one selected when it closes, locked or not, is the lobby's and the account's.
class ClassSelectWindow : public BaseWindow {
public:
    Engine::Handle<Engine::SceneObject> UnSelectObj;
    Engine::Handle<Engine::SceneObject> SelectObj;
    Engine::Handle<Engine::Text> ClassNameText;
    Engine::Handle<Engine::Text> ClassProgressText;
    Engine::Handle<Engine::Text> ClassExplanationText;
    Engine::Handle<Engine::SceneObject> ClassButtonsRootTransform;
    Engine::Handle<Engine::ScrollView> ScrollRect;
    Engine::Handle<Engine::RectTransform> ScrollRectTransform;

    void Describe(Engine::Description& d) override;
    void Init() override;
    void Open() override;
    // The opening animation calls this.
    void OnOpenEnd();
    void Close() override;

    ClassManager::Kind_Class SelectClassKind() const { return m_SelectClassKind; }
    void UpdateInfo();

    void OnClickClassButton(ClassManager::Kind_Class kind);
    void OnClickNext();
    void OnClickClose() { Close(); }

private:
    std::vector<Engine::Handle<ClassSelectButton>> ClassButtons;
    ClassManager::Kind_Class m_SelectClassKind = ClassManager::Kind_Class::Count;
};

// Confirms the class window's choice.
class StartWindow : public BaseWindow {
public:
    void Describe(Engine::Description& d) override;

    void OnClickStart() { Close(); }
};

}  // namespace Tessary
