#pragma once

#include <string>

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ClassManager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

class PriceTag;

// A popup that presents one class at one level.
class ClassOfferPopup : public BaseWindow {
public:
    using Kind_Class = ClassManager::Kind_Class;

    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Level;
    Engine::Handle<Engine::Text> Explanation;
    Engine::Handle<Engine::Image> Icon;

    void Describe(Engine::Description& d) override;

protected:
    ClassManager::User_Class* Row() const { return ClassManager::instance()->GetClass(m_Kind); }
    void Present(const ClassManager::User_Class& row, int level, std::string explanation);

    Kind_Class m_Kind = Kind_Class::Count;
};

// Offers one run with a class at the trial level, free or for a rewarded video.
class Popup_ExperienceAI : public ClassOfferPopup {
public:
    Engine::Handle<Engine::SceneObject> OKRVButtonObj;
    Engine::Handle<Engine::SceneObject> OKFreeButtonObj;
    Engine::Handle<Engine::SceneObject> NoButtonObj;

    void Describe(Engine::Description& d) override;
    using BaseWindow::Open;
    void Open(Kind_Class kindClass, int stageID, Kind_Class oriKindClass, bool isFree);

    void OnClickOK();
    // Starts an ordinary run with the class that was selected before.
    void OnClickNo();
    // Stays in the lobby.
    void OnClickClose() { Close(); }

private:
    Engine::Routine CoOpen();

    Kind_Class m_OriKind = Kind_Class::Count;
    int m_iStageID = 0;
    bool m_isFree = false;
};

// Offers to unlock the class that was just tried.
class Popup_OpenAI : public ClassOfferPopup {
public:
    Engine::Handle<Engine::Text> Price;
    Engine::Handle<PriceTag> BuyTag;

    void Describe(Engine::Description& d) override;
    using BaseWindow::Open;
    void Open(Kind_Class kind);

    void OnClickOK();
    void OnClickNo() { Close(); }
};

}  // namespace Tessary
