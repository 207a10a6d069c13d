/*
 * Fills the artifact widgets from an ArtifactInfo. Each Describe first binds what its base class
 * needs, then its own handles, and the grade badge goes through the shared ShowGrade. An inventory
 * slot also switches between empty, filled and locked, and passes its clicks on to the inventory
 * window by Index.
 */
#include "game/battle/windows/ArtifactViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void ArtifactView::Describe(Engine::Description& d) {
    // The order is the meaning: ShowGrade takes the grade's number as the index, so 0 lights
    // Grade_N and 3 lights Grade_U.
    d.Required("Grade_N", m_Badges[0]);
    d.Required("Grade_M", m_Badges[1]);
    d.Required("Grade_R", m_Badges[2]);
    d.Required("Grade_U", m_Badges[3]);
}

void ArtifactView::ShowGrade(ArtifactManager::ArtifactGrade grade) {
    // The cast turns a negative grade into a huge number, so one comparison covers both ends. A
    // grade outside the badges leaves them as they were.
    if (static_cast<std::size_t>(grade) < m_Badges.size())
        Zentri::SceneObjectExtensions::SetActiveIndex(m_Badges, grade);
}

void Content_Artifact::Describe(Engine::Description& d) {
    ArtifactView::Describe(d);
    d.Required("Icon", Icon);
}

void Content_Artifact::SetInfo(const ArtifactManager::ArtifactInfo& info) {
    Icon->SetSprite(info.Icon);
    ShowGrade(info.Grade);
}

void AcquireArtifactSlot::Describe(Engine::Description& d) {
    Content_Artifact::Describe(d);
    d.Required("Name", Name);
    d.Required("Explanation", Explanation);
}

void AcquireArtifactSlot::SetInfo(const ArtifactManager::ArtifactInfo* info) {
    // Null leaves the former artifact in place, unlike in ArtifactSlotButton, where it empties the
    // slot.
    if (!info) return;
    Content_Artifact::SetInfo(*info);
    Name->SetText(info->Name_Language());
    Explanation->SetText(info->Explanation_Language());
}

void AcquireArtifactSlot::Show() {
    Owner().SetActive(true);
}

void AcquireArtifactSlot::Hide() {
    Owner().SetActive(false);
}

void ArtifactSlotButton::Describe(Engine::Description& d) {
    ArtifactView::Describe(d);
    d.Field("Index", Index);
    d.Required("EmptyObj", EmptyObj);
    d.Required("FillObj", FillObj);
    d.Required("LockObj", LockObj);
    d.Required("SelectObj", SelectObj);
    d.Required("ArtifactIcon", ArtifactIcon);
    d.Required("Name", Name);
    d.Required("Explanation", Explanation);
    d.Handler("OnClickSlot", &ArtifactSlotButton::OnClickSlot);
}

void ArtifactSlotButton::ShowOnly(const Engine::SceneObject* state) {
    // Compares addresses, so the state passed in has to be one of these three objects; with
    // another, all three would go dark.
    for (Engine::SceneObject* object : {&*EmptyObj, &*FillObj, &*LockObj}) object->SetActive(object == state);
}

void ArtifactSlotButton::SetInfo(const ArtifactManager::ArtifactInfo* info) {
    if (!info) {
        SetEmpty();
        return;
    }
    SetFill();
    ArtifactIcon->SetSprite(info->Icon);
    Name->SetText(info->Name_Language());
    Explanation->SetText(info->Explanation_Language());
    ShowGrade(info->Grade);
}

void ArtifactSlotButton::SetSelect(bool isSelected) {
    SelectObj->SetActive(isSelected);
}

void ArtifactSlotButton::OnClickSlot() {
    // Empty slots pass their clicks on as well; only a lock stops them.
    if (!LockObj->IsActive()) UIManager::instance()->ArtifactInventoryWindow()->OnClickInventorySlot(Index);
}

}  // namespace Tessary
