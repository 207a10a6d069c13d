#pragma once

#include <vector>

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ArtifactManager.h"

namespace Tessary {

class AcquireArtifactSlot;
class ArtifactSlotButton;

// The artifact slots: with an offer to equip or discard, or as a plain view over the pause or the result.
class ArtifactInventoryWindow : public BaseWindow {
public:
    Engine::Handle<Engine::SceneObject> AcquireRoot;
    Engine::Handle<Engine::SceneObject> EquipButtonEnableObj;
    Engine::Handle<Engine::SceneObject> CloseButtonObj;
    std::vector<Engine::Handle<ArtifactSlotButton>> Slots;
    std::vector<Engine::Handle<AcquireArtifactSlot>> AcquireSlots;

    void Describe(Engine::Description& d) override;
    void Validate() const override;

    void Init() override;
    // Call it before Open. The first artifact is the one that can be equipped.
    void SetAcquireInfo(std::vector<const ArtifactManager::ArtifactInfo*> list);
    using BaseWindow::Open;
    void Open(bool isSingleOpen, bool isShowCloseButton);
    // Drops the offer.
    void Close() override;
    // Opened alone over the running game, which it then holds.
    bool IsSingleOpen() const { return m_IsSingleOpen; }

    void SetInventorySlots();
    void UpdateSelect();

    // Selects the slot, or deselects it.
    void OnClickInventorySlot(int index);
    void OnClickAcquireArtifactSlot(int) {}
    void OnClickEquip();
    void OnClickDiscard() { Finish(); }
    void OnClickClose() { Finish(); }

private:
    static constexpr int NoSlot = -1;

    void Finish();

    std::vector<const ArtifactManager::ArtifactInfo*> m_listAcquireArtifacts;
    int m_iSelectedSlotIndex = NoSlot;
    bool m_IsSingleOpen = false;
};

}  // namespace Tessary
