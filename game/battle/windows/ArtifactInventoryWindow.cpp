/*
 * Shows the artifact slots and lets the player put an offered artifact into a selected one. For an
 * offer, SetAcquireInfo fills the list, Open shows it, and equipping, discarding or closing ends
 * in Finish. Opened alone, the window holds the game until Close, and Finish then asks
 * BattleInfoManager for the next waiting choice.
 */
#include "game/battle/windows/ArtifactInventoryWindow.h"

#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/windows/ArtifactViews.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void ArtifactInventoryWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("AcquireRoot", AcquireRoot);
    d.Required("EquipButtonEnableObj", EquipButtonEnableObj);
    d.Required("CloseButtonObj", CloseButtonObj);
    d.Required("Slots", Slots);
    d.Required("AcquireSlots", AcquireSlots);
    d.Handler("OnClickInventorySlot", &ArtifactInventoryWindow::OnClickInventorySlot);
    d.Handler("OnClickAcquireArtifactSlot", &ArtifactInventoryWindow::OnClickAcquireArtifactSlot);
    d.Handler("OnClickEquip", &ArtifactInventoryWindow::OnClickEquip);
    d.Handler("OnClickDiscard", &ArtifactInventoryWindow::OnClickDiscard);
    d.Handler("OnClickClose", &ArtifactInventoryWindow::OnClickClose);
}

void ArtifactInventoryWindow::Validate() const {
    // SetInventorySlots uses the index of a view as the index of the slot, so the counts must
    // match.
    Engine::Require(Slots.size() == ArtifactManager::SLOT_MAX, "expected a view in Slots for each artifact slot");
}

void ArtifactInventoryWindow::Init() {
    BaseWindow::Init();
    SetInventorySlots();
}

void ArtifactInventoryWindow::SetAcquireInfo(std::vector<const ArtifactManager::ArtifactInfo*> list) {
    AcquireRoot->SetActive(true);
    m_listAcquireArtifacts = std::move(list);
    for (std::size_t view = 0; view < AcquireSlots.size(); ++view) {
        // Spare views are hidden: with three views and one artifact, view 0 shows it and views 1
        // and 2 disappear. Artifacts beyond the last view stay in the list unseen.
        if (view < m_listAcquireArtifacts.size()) {
            AcquireSlots[view]->Show();
            AcquireSlots[view]->SetInfo(m_listAcquireArtifacts[view]);
        } else {
            AcquireSlots[view]->Hide();
        }
    }
}

void ArtifactInventoryWindow::Open(bool isSingleOpen, bool isShowCloseButton) {
    // Close empties the list but leaves AcquireRoot as it was, so a plain view has to hide what an
    // earlier offer showed.
    if (m_listAcquireArtifacts.empty()) AcquireRoot->SetActive(false);
    Open();
    CloseButtonObj->SetActive(isShowCloseButton);
    m_IsSingleOpen = isSingleOpen;
    if (isSingleOpen) UIManager::instance()->HoldGame();
    SetInventorySlots();
    m_iSelectedSlotIndex = NoSlot;
    UpdateSelect();
}

void ArtifactInventoryWindow::Close() {
    BaseWindow::Close();
    m_listAcquireArtifacts.clear();
    // The flag is cleared as it is read, so a repeated Close does not release the game twice.
    if (std::exchange(m_IsSingleOpen, false)) UIManager::instance()->ReleaseGame();
}

void ArtifactInventoryWindow::SetInventorySlots() {
    for (std::size_t index = 0; index < Slots.size(); ++index) {
        const ArtifactManager::SlotInfo& slot = ArtifactManager::instance()->ArtifactInventory[index];
        slot.IsOpened() ? Slots[index]->SetInfo(slot.Artifact()) : Slots[index]->SetLock();
    }
}

void ArtifactInventoryWindow::UpdateSelect() {
    // NoSlot is -1 and matches no index, which deselects every view.
    for (int index = 0; index < std::ssize(Slots); ++index) Slots[index]->SetSelect(index == m_iSelectedSlotIndex);
    EquipButtonEnableObj->SetActive(m_iSelectedSlotIndex != NoSlot);
}

void ArtifactInventoryWindow::OnClickInventorySlot(int index) {
    if (index < 0 || index >= std::ssize(Slots)) return;
    // With slot 2 selected, a click on 2 clears the selection and a click on 3 moves it there.
    m_iSelectedSlotIndex = index == m_iSelectedSlotIndex ? NoSlot : index;
    UpdateSelect();
}

void ArtifactInventoryWindow::OnClickEquip() {
    if (m_iSelectedSlotIndex == NoSlot || m_listAcquireArtifacts.empty()) return;
    // Must come before Finish, which empties the list that this ID is read from.
    ArtifactManager::instance()->EquipArtifact(m_listAcquireArtifacts.front()->ID, m_iSelectedSlotIndex);
    Finish();
}

void ArtifactInventoryWindow::Finish() {
    // Read before Close, which resets the flag. A plain view over another window therefore does
    // not bring up a waiting choice.
    const bool wasOffer = m_IsSingleOpen;
    Close();
    if (wasOffer) BattleInfoManager::instance()->OfferWaitingChoice();
}

}  // namespace Tessary
