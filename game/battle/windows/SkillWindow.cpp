/*
 * Lists the selected class and the learned skills as rows, and shows them in a window together
 * with the run's artifacts. Opening that window rebuilds both lists from the managers, so nothing
 * here keeps its own copy of a skill or an artifact. The run summary holds no lists either: its
 * two buttons pass straight on to the skill window and the artifact inventory.
 */
#include "game/battle/windows/SkillWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/components/ChildMaker.h"
#include "framework/core/text/Format.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/ArtifactViews.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

// With explainClass false, the class row keeps its icon and name but gets an empty explanation.
// With no class selected, the list starts at the skills.
void Content_Skill::CreateMySkillList(Zentri::ChildMaker& list, bool explainClass) {
    const auto addRow = [&list]() -> Engine::Handle<Content_Skill> { return list.CreateChild<Content_Skill>(); };
    list.ClearChildren();
    if (const ClassManager::User_Class* userClass = ClassManager::instance()->GetSelectedClass()) {
        const std::string explanation = explainClass ? userClass->CurrentExplanation() : "";
        addRow()->SetInfo(userClass->Icon, userClass->Name, explanation, "Class", true);
    }
    for (const SkillBase& skill : BattleInfoManager::instance()->Skills()) {
        // Level 0 means not learned. A skill at level 3 gets a row that reads "Lv 3", and one at
        // level 0 gets none.
        if (skill.Level == 0) continue;
        const std::string level = Zentri::Format("Lv {0}", skill.Level);
        addRow()->SetInfo(skill.Icon, skill.Name_Language(), skill.Explanation_Language(), level, false);
    }
}

void Content_Skill::Describe(Engine::Description& d) {
    d.Field("FrameObj", FrameObj);
    d.Field("FrameObj_Class", FrameObj_Class);
    d.Field("Icon", Icon);
    d.Field("Name", Name);
    d.Field("Explanation", Explanation);
    d.Field("Level", Level);
}

// Both frames are set on each call, one on and the other off, so a row that is filled again as the
// other sort does not keep its old frame.
void Content_Skill::SetInfo(const Engine::Sprite* sprite, const std::string& name, const std::string& explanation,
                            const std::string& level, bool isClass) {
    if (FrameObj) FrameObj->SetActive(!isClass);
    if (FrameObj_Class) FrameObj_Class->SetActive(isClass);
    if (Icon) Icon->SetSprite(sprite);
    if (Name) Name->SetText(name);
    if (Explanation) Explanation->SetText(explanation);
    if (Level) Level->SetText(level);
}

void SkillWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    // Open_MySkill uses these three without a null test, so they are required, while the parts of
    // a row are plain fields that SetInfo tests.
    d.Required("Title", Title);
    d.Required("ChildMaker", ChildMaker);
    d.Required("ChildMaker_Artifact", ChildMaker_Artifact);
    d.Handler("OnClickClose", &SkillWindow::OnClickClose);
}

void SkillWindow::Open_MySkill() {
    Open();
    Title->SetText("MY SKILL");
    Content_Skill::CreateMySkillList(*ChildMaker, true);

    ChildMaker_Artifact->ClearChildren();
    const ArtifactManager& artifacts = *ArtifactManager::instance();
    for (const ArtifactManager::SlotInfo& slot : artifacts.ArtifactInventory) {
        // A slot that holds no artifact makes no row.
        if (const ArtifactManager::ArtifactInfo* info = slot.Artifact()) {
            Engine::Handle(ChildMaker_Artifact->CreateChild<AcquireArtifactSlot>())->SetInfo(info);
        }
    }
    // Done after both lists are rebuilt, so the position applies to the new rows. A window without
    // a scroll view skips it.
    if (auto* list = Owner().GetComponentInChildren<Engine::ScrollView>()) list->SetVerticalNormalizedPosition(1);
}

void RunSummaryWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Handler("OnClickSkill", &RunSummaryWindow::OnClickSkill);
    d.Handler("OnClickArtifact", &RunSummaryWindow::OnClickArtifact);
}

void RunSummaryWindow::OnClickSkill() {
    UIManager::instance()->SkillWindow()->Open_MySkill();
}

void RunSummaryWindow::OnClickArtifact() {
    UIManager::instance()->ArtifactInventoryWindow()->Open(false, true);
}

}  // namespace Tessary
