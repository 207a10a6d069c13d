/*
 * Runs the screen between runs, where a class and a stage are looked at, levelled up or started.
 * Two members, m_SelectClassKind and m_SelectedStageID, hold what is on show, and the texts, icons
 * and model are derived from them and from the managers. A change sets the member first and then
 * starts CoUpdateAI for the class or CoUpdateInfo for the stage, which wait for the account data
 * and read the member only afterwards. Observers added by CoObserveAccount run the same refreshes
 * when the language or the whole account changes.
 */
#include "game/meta/lobby/LobbyWindow.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/core/text/Format.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/promotion/CrossPromotion.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/AchievementWindow.h"
#include "game/meta/lobby/ClassSelectWindow.h"
#include "game/meta/lobby/OptionWindow.h"
#include "game/meta/lobby/PriceTag.h"
#include "game/meta/lobby/ResearchWindow.h"
#include "game/meta/lobby/TrialPopups.h"
#include "game/meta/progress/AchievementManager.h"

namespace Tessary {
namespace {

using Zentri::CloudManager;
using Zentri::Format;

constexpr int FirstStage = 1;
constexpr int LastStage = 2;

// Cuts fractions off and does not round: 83.456 seconds give 83 / 60 = 1, 83 % 60 = 23 and 8345 %
// 100 = 45, shown as 01:23.45. Minutes are not carried into hours.
std::string BestTimeText(float seconds) {
    const int whole = Engine::Truncate(seconds);
    return Format("Time {0:00}:{1:00}.{2:00}", whole / 60, whole % 60, Engine::Truncate(seconds * 100) % 100);
}

}  // namespace

void LobbyWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("Animator_Start", Animator_Start);
    d.Required("ResearchRedPointObj", ResearchRedPointObj);
    d.Required("AchievementRedPointObj", AchievementRedPointObj);

    d.Required("StageName", StageName);
    d.Required("BattleButtonText", BattleButtonText);
    d.Required("BestTime", BestTime);
    d.Required("BestKill", BestKill);
    d.Required("Icon_Stage", Icon_Stage);
    d.Required("PreStageButtonDisableObj", PreStageButtonDisableObj);
    d.Required("NextStageButtonDisableObj", NextStageButtonDisableObj);
    d.Required("StartButtonLockObj", StartButtonLockObj);
    d.Field("StartButtonLockStageObj", StartButtonLockStageObj);
    d.Field("StageLockImageObj", StageLockImageObj);
    d.Field("StageLockMesageObj", StageLockMesageObj);

    d.Required("ClassNameText", ClassNameText);
    d.Required("ClassExplanationText", ClassExplanationText);
    d.Required("ClassMasterExplanationText", ClassMasterExplanationText);
    d.Required("ClassLevelText", ClassLevelText);
    d.Required("ClassLevelUpPrice", ClassLevelUpPrice);
    d.Required("ClassLevelUpTag", ClassLevelUpTag);
    d.Required("Icon_TessaryAI", Icon_TessaryAI);
    d.Required("ClassLevelUpButtonObj", ClassLevelUpButtonObj);
    d.Required("ClassButtonsRootTransform", ClassButtonsRootTransform);
    d.Required("ClassButtonsScroll", ClassButtonsScroll);
    d.Required("CharacterRootTransform", CharacterRootTransform);
    d.Required("ClassInfoPanel_Anim", ClassInfoPanel_Anim);
    d.Field("MasterColor", MasterColor);
    d.Field("NoMasterColor", NoMasterColor);
    d.Field("DragRate", DragRate);

    d.Handler("OnClickStart", &LobbyWindow::OnClickStart);
    d.Handler("OnClickTrial", &LobbyWindow::OnClickTrial);
    d.Handler("OnClickNextStage", &LobbyWindow::OnClickNextStage);
    d.Handler("OnClickPreStage", &LobbyWindow::OnClickPreStage);
    d.Handler("OnClickBuyAI", &LobbyWindow::OnClickBuyAI);
    d.Handler("OnClickClassInfoPanel_Show", &LobbyWindow::OnClickClassInfoPanel_Show);
    d.Handler("OnClickClassInfoPanel_Hide", &LobbyWindow::OnClickClassInfoPanel_Hide);
    d.Handler("OnClickResearch", &LobbyWindow::OnClickResearch);
    d.Handler("OnClickOption", &LobbyWindow::OnClickOption);
    d.Handler("OnClickAchievement", &LobbyWindow::OnClickAchievement);
    d.Handler("OnClickSelectAI", &LobbyWindow::OnClickSelectAI);
    d.Handler("OnClickBook", &LobbyWindow::OnClickBook);
    d.Handler("OnClickLeaderBoard", &LobbyWindow::OnClickLeaderBoard);
    d.Handler("OnBeginDrag", &LobbyWindow::OnBeginDrag);
    d.Handler("OnEndDrag", &LobbyWindow::OnEndDrag);
}

// Not in OnStart: the logo closes the window while it waits for the data, which ends the routine.
void LobbyWindow::OnEnable() {
    // A drag may have been cut off when the window closed; without this, OnFrame would go on
    // turning the character with no press.
    m_IsDrag = false;
    if (!m_IsObserving) StartRoutine(CoObserveAccount());
}

Engine::Routine LobbyWindow::CoObserveAccount() {
    co_await Engine::NextFrame();  // by then the promotion has started, and listens
    co_await Engine::Until(CloudManager::isDataLoaded);
    // Set only after the waits, so that an enable after a wait cut short tries again, and with no
    // further wait behind it, so that the observers below are added once.
    m_IsObserving = true;
    AccountManager& account = *AccountManager::instance();
    account.Point_Observer().AddObserver({this, [this](const auto&) { OnChangePoint(); }}, true);
    account.CurrentLanguage_Observer().AddObserver({this, [this](const auto&) { OnChangeLanguage(); }}, true);
    // A restore may change levels and records, and neither of those two.
    CloudManager::onLoadComplete.Add({this, &LobbyWindow::OnChangeLanguage});
    CloudManager::onLoadComplete.Add({this, &LobbyWindow::OnChangePoint});
    Zentri::CrossPromotion::Initialize();
}

void LobbyWindow::OnFrame() {
    if (!m_IsDrag) return;
    // The turn is measured from the start of the drag and not added up frame by frame: with
    // DragRate 1, a start angle of 30 and a pointer 60 pixels to the right, the angle is 90
    // however many frames have passed.
    const float turn = (Engine::Input::PointerPosition().x - m_vDragStartPos.x) * DragRate;
    CharacterRootTransform->SetLocalEulerAngles(m_vDragStartAngle + Engine::Vector3(0, turn, 0));
}

void LobbyWindow::Init() {
    BaseWindow::Init();
    // Flat and still until OnLogoEnd restores the scale and starts the animator.
    Animator_Start->SetEnabled(false);
    Animator_Start->Owner().SetLocalScale({1, 0, 1});
    BestTime->SetText("");
    BestKill->SetText("");
    ClassButtons = ClassSelectButton::Gather(*ClassButtonsRootTransform, {this, &LobbyWindow::OnClickClassButton});
}

void LobbyWindow::Open() {
    BaseWindow::Open();
    Zentri::FrameRateManager::SetManualFrameRate(60);
    // Opening puts the stage and class held by the managers back on show, so a choice that was
    // only looked at is dropped. The stored class is read at once and not after a wait; Logo opens
    // the window only when the data is there.
    m_SelectedStageID = StageManager::instance()->SelectedStageID();
    ShowClass(AccountManager::SelectedClassKind());
    UpdateInfo();
}

// An animator scales relative to its object's own scale, so that must be whole again first.
void LobbyWindow::OnLogoEnd() {
    Animator_Start->Owner().SetLocalScale(Engine::Vector3(1));
    Animator_Start->SetEnabled(true);
}

void LobbyWindow::SelectClass(Kind_Class kind) {
    // std::exchange stores the new kind and returns the old one, so the member is already right
    // when the routine reads it, and a click on the class on show does not rebuild its model.
    if (std::exchange(m_SelectClassKind, kind) != kind) UpdateAI();
}

void LobbyWindow::ShowClass(Kind_Class kind) {
    m_SelectClassKind = kind;
    UpdateAI();
    if (!ShownClass()) return;
    constexpr float last = static_cast<int>(Kind_Class::Count) - 1;
    // Maps the first class to 0 and the last to 1, which counts on buttons spread evenly in enum
    // order: with a Count of 11, kind 5 would give 5 / 10 = 0.5.
    ClassButtonsScroll->SetHorizontalNormalizedPosition(static_cast<float>(kind) / last);
}

void LobbyWindow::OnChangeLanguage() {
    UpdateInfo();
    UpdateAI();
}

void LobbyWindow::OnChangePoint() {
    for (ClassSelectButton* button : ClassButtons) button->ComputeEnableLevelUp();
    ResearchRedPointObj->SetActive(ResearchManager::instance()->IsHas_EnableLevelupResearch());
}

Engine::Routine LobbyWindow::CoUpdateInfo() {
    co_await Engine::Until(CloudManager::isDataLoaded);
    // m_SelectedStageID is read only after the wait, so several calls made while the data loads
    // end up with the latest stage.
    WriteStage();
    AchievementRedPointObj->SetActive(AchievementManager::instance()->IsHaveAchievement_CanReceiveReward());
    UpdateStageButton();
}

void LobbyWindow::WriteStage() {
    const StageManager& stages = *StageManager::instance();
    const StageManager::StageInfo* stage = stages.GetStageInfo(m_SelectedStageID);
    // An ID without a stage leaves the last texts and buttons as they are, and CanStart refuses
    // it.
    if (!stage) return;
    Util::SetText_Language(StageName, stage->Name, stage->Name_Eng);
    BattleButtonText->SetText(Format("STAGE {0}", stage->ID));
    Icon_Stage->SetSprite(stage->Icon);
    if (stage->ID == FirstStage || stage->ID == LastStage) {
        // Stage 1 covers the back button and uncovers the other, and stage 2 does the reverse.
        PreStageButtonDisableObj->SetActive(stage->ID == FirstStage);
        NextStageButtonDisableObj->SetActive(stage->ID == LastStage);
    }
    BestTime->SetText(BestTimeText(stages.GetBestTime(stage->ID)));
    BestKill->SetText(Format("Kill {0}", stages.GetBestKill(stage->ID)));
}

Engine::Routine LobbyWindow::CoUpdateAI() {
    co_await Engine::Until(CloudManager::isDataLoaded);
    // May be null; then no button is marked and the class panel keeps its last content.
    const ClassManager::User_Class* row = ShownClass();
    for (ClassSelectButton* button : ClassButtons) {
        button->ComputeLock();
        button->ComputeEnableLevelUp();
        button->SetSelect(row && button->Class == row->Class);
    }
    if (row) WriteClass(*row);
    UpdateStageButton();
}

void LobbyWindow::WriteClass(const ClassManager::User_Class& row) {
    ClassNameText->SetText(row.Name);
    ClassExplanationText->SetText(row.CurrentExplanation());
    CreatePlayer(row);
    Util::SetText_Language(ClassMasterExplanationText, Format("MASTER: {0} (모든 AI에 적용)", row.Explanation_Master),
                           Format("MASTER: {0} (Applied to all AIs)", row.Explanation_Master_Eng));
    ClassMasterExplanationText->SetColor(row.IsMaster() ? MasterColor : NoMasterColor);
    ClassLevelText->SetText(Format("Lv.{0}/{1}", row.Level(), row.Level_Max));
    Icon_TessaryAI->SetSprite(row.Icon);
    ClassLevelUpButtonObj->SetActive(!row.IsMaster());
    // A mastered class has no level left to buy, so its price is not asked for.
    if (row.IsMaster()) return;
    ClassLevelUpPrice->SetText(Format("{0}", row.CurrentPrice()));
    ClassLevelUpTag->SetPrice(row.CurrentPrice());
}

void LobbyWindow::CreatePlayer(const ClassManager::User_Class& row) {
    // The member is cleared along with the old model, so that CurrentPlayerObj() returns null for
    // a class without a model.
    Engine::Destroy(std::exchange(m_CurrentPlayerObj, nullptr).Get());
    if (!row.Model) return;
    m_CurrentPlayerObj = Engine::Instantiate(*row.Model, CharacterRootTransform);
    Util::ChangeLayersRecursively(*m_CurrentPlayerObj, "UI");
}

// Both refresh routines end here. It reads the current class afresh, so the order in which they
// finish does not matter.
void LobbyWindow::UpdateStageButton() {
    for (Engine::SceneObject* lock : {StageLockImageObj, StageLockMesageObj, StartButtonLockStageObj}) {
        if (lock) lock->SetActive(false);
    }
    BestTime->Owner().SetActive(true);
    if (const ClassManager::User_Class* row = ShownClass()) StartButtonLockObj->SetActive(!row->IsLearn());
}

// Looked up anew at each call. The result can be null, so callers have to test it before use.
ClassManager::User_Class* LobbyWindow::ShownClass() const {
    return ClassManager::instance()->GetClass(m_SelectClassKind);
}

bool LobbyWindow::CanStart() const {
    return ShownClass() && StageManager::instance()->GetStageInfo(m_SelectedStageID);
}

void LobbyWindow::OnClickStart() {
    if (!CanStart()) return;
    // Stored before the run begins, as ClassProgressWindow credits the selected class after it.
    AccountManager::SetSelectedClassKind(m_SelectClassKind);
    PlayManager::instance()->EnterGame(m_SelectedStageID, false, Kind_Class::Count);
}

// Declining the offer starts a run with the earlier class, and the class window may have stored a locked one.
void LobbyWindow::OnClickTrial() {
    if (!CanStart()) return;
    const ClassManager::User_Class& earlier = *ClassManager::instance()->GetSelectedClass();
    // The class on show is handed to the popup and not stored here, unlike in OnClickStart.
    UIManager::instance()->Popup_ExperienceAI()->Open(m_SelectClassKind, m_SelectedStageID,
                                                      earlier.IsLearn() ? earlier.Class : Kind_Class::Rookie,
                                                      AccountManager::FreeExperienceAI());
}

void LobbyWindow::OnClickNextStage() {
    ++m_SelectedStageID;
    UpdateInfo();
}

void LobbyWindow::OnClickPreStage() {
    --m_SelectedStageID;
    UpdateInfo();
}

void LobbyWindow::OnClickBuyAI() {
    ClassManager::User_Class* row = ShownClass();
    // Approve stands last, so that it is not called for a missing or mastered class.
    if (!row || row->IsMaster() || !PriceTag::Approve(row->CurrentPrice())) return;
    row->LevelUp();
    // Comes after LevelUp, so that the explanation, the level and the next price are those of the
    // new level.
    UpdateAI();
}

void LobbyWindow::OnClickClassInfoPanel_Show() {
    ClassInfoPanel_Anim->SetTrigger("Show");
}

void LobbyWindow::OnClickClassInfoPanel_Hide() {
    ClassInfoPanel_Anim->SetTrigger("Hide");
}

void LobbyWindow::OnClickResearch() {
    UIManager::instance()->ResearchWindow()->Open();
}

void LobbyWindow::OnClickOption() {
    UIManager::instance()->OptionWindow()->Open();
}

void LobbyWindow::OnClickAchievement() {
    UIManager::instance()->AchievementWindow()->Open();
}

// The class on show is stored only at a start, and a mere look at the class window must not change it.
void LobbyWindow::OnClickSelectAI() {
    ClassSelectWindow& window = *UIManager::instance()->ClassSelectWindow();
    window.Open();
    window.OnClickClassButton(m_SelectClassKind);
}

void LobbyWindow::OnBeginDrag() {
    m_IsDrag = true;
    m_vDragStartPos = Engine::Input::PointerPosition();
    // A new drag starts from the angle the last one left, so the character does not jump back.
    m_vDragStartAngle = CharacterRootTransform->LocalEulerAngles();
}

}  // namespace Tessary
