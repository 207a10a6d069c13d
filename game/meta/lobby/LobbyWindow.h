#pragma once

#include <vector>

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ClassManager.h"

namespace Engine {
class Animator;
class Image;
class ScrollView;
class Text;
}  // namespace Engine

namespace Tessary {

class ClassSelectButton;
class PriceTag;

// The screen between runs: the class and the stage on show, and the way to every other lobby window.
class LobbyWindow : public BaseWindow {
public:
    using Kind_Class = ClassManager::Kind_Class;

    Engine::Handle<Engine::Animator> Animator_Start;
    Engine::Handle<Engine::SceneObject> ResearchRedPointObj;
    Engine::Handle<Engine::SceneObject> AchievementRedPointObj;

    // The stage.
    Engine::Handle<Engine::Text> StageName;
    Engine::Handle<Engine::Text> BattleButtonText;
    Engine::Handle<Engine::Text> BestTime;
    Engine::Handle<Engine::Text> BestKill;
    Engine::Handle<Engine::Image> Icon_Stage;
    Engine::Handle<Engine::SceneObject> PreStageButtonDisableObj;
    Engine::Handle<Engine::SceneObject> NextStageButtonDisableObj;
    Engine::Handle<Engine::SceneObject> StartButtonLockObj;
    // No stage is ever locked, so these three are only hidden, and the scene may leave them out.
    Engine::Handle<Engine::SceneObject> StartButtonLockStageObj;
    Engine::Handle<Engine::SceneObject> StageLockImageObj;
    Engine::Handle<Engine::SceneObject> StageLockMesageObj;

    // The class.
    Engine::Handle<Engine::Text> ClassNameText;
    Engine::Handle<Engine::Text> ClassExplanationText;
    Engine::Handle<Engine::Text> ClassMasterExplanationText;
    Engine::Handle<Engine::Text> ClassLevelText;
    Engine::Handle<Engine::Text> ClassLevelUpPrice;
    Engine::Handle<PriceTag> ClassLevelUpTag;
    Engine::Handle<Engine::Image> Icon_TessaryAI;
    Engine::Handle<Engine::SceneObject> ClassLevelUpButtonObj;
    Engine::Handle<Engine::SceneObject> ClassButtonsRootTransform;
    Engine::Handle<Engine::ScrollView> ClassButtonsScroll;
    Engine::Handle<Engine::SceneObject> CharacterRootTransform;
    Engine::Handle<Engine::Animator> ClassInfoPanel_Anim;
    Engine::Color MasterColor;
    Engine::Color NoMasterColor{0.5f, 0.5f, 0.5f, 1};
    float DragRate = 1;  // degrees a pixel

    void Describe(Engine::Description& d) override;
    void OnEnable() override;
    void OnFrame() override;
    void Init() override;
    void Open() override;
    void OnLogoEnd();

    Kind_Class SelectClassKind() const { return m_SelectClassKind; }
    int SelectedStageID() const { return m_SelectedStageID; }
    Engine::SceneObject* CurrentPlayerObj() const { return m_CurrentPlayerObj; }
    // Does nothing for the class that is on show.
    void SelectClass(Kind_Class kind);
    // For a choice made in another window: reads the class afresh, and scrolls its button into view.
    void ShowClass(Kind_Class kind);

    // The stage's side and the class's side. Both wait for the account to load.
    void UpdateInfo() { StartRoutine(CoUpdateInfo()); }
    void UpdateAI() { StartRoutine(CoUpdateAI()); }
    void OnChangeLanguage();
    // Also to be called after a purchase, since the points change before the level does.
    void OnChangePoint();

    void OnClickStart();
    // The cover on the start button of a class that is not learned.
    void OnClickTrial();
    void OnClickNextStage();
    void OnClickPreStage();
    void OnClickClassButton(Kind_Class kind) { SelectClass(kind); }
    void OnClickBuyAI();
    void OnClickClassInfoPanel_Show();
    void OnClickClassInfoPanel_Hide();
    void OnClickResearch();
    void OnClickOption();
    void OnClickAchievement();
    void OnClickSelectAI();
    void OnClickBook() {}
    void OnClickLeaderBoard() {}
    void OnBeginDrag();
    void OnEndDrag() { m_IsDrag = false; }

private:
    Engine::Routine CoObserveAccount();
    Engine::Routine CoUpdateInfo();
    Engine::Routine CoUpdateAI();
    void WriteStage();
    void WriteClass(const ClassManager::User_Class& row);
    void CreatePlayer(const ClassManager::User_Class& row);
    void UpdateStageButton();
    ClassManager::User_Class* ShownClass() const;
    bool CanStart() const;

    std::vector<Engine::Handle<ClassSelectButton>> ClassButtons;
    Engine::Handle<Engine::SceneObject> m_CurrentPlayerObj;
    Kind_Class m_SelectClassKind = Kind_Class::Count;
    int m_SelectedStageID = 1;
    bool m_IsObserving = false;
    bool m_IsDrag = false;
    Engine::Vector2 m_vDragStartPos{0};
    Engine::Vector3 m_vDragStartAngle{0};
};

}  // namespace Tessary
