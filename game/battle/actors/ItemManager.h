/*
 * Declares the drop tables and the manager that plays them. A stage table holds timed steps, and a
 * step holds a batch size and weighted kinds. The manager keeps a pointer to the current table and
 * an index to its step, plus a list of plain pointers to the items that exist.
 */
#pragma once

#include <span>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "game/battle/actors/Item.h"

namespace Tessary {

// Drops batches of items around the player, by a table whose steps advance with play time.
class ItemManager : public Zentri::SceneSingleton<ItemManager> {
public:
    struct EachItemGenerateInfo {
        Item::Kind Kind = Item::Kind::MP_Blue;
        float Rate = 1;

        void Describe(Engine::Description& d);
    };

    struct ItemGenerateInfo {
        float Duration = 30;
        int Generate_CountMin = 5;
        int Generate_CountMax = 10;  // not included
        std::vector<EachItemGenerateInfo> ItemInfos;

        void Describe(Engine::Description& d);
    };

    // The drops of one stage. The last step stays.
    struct ItemGenerateInfo_Stage {
        int ID = 0;
        std::vector<ItemGenerateInfo> GenInfos;

        void Describe(Engine::Description& d);
    };

    Engine::Template MP_Blue;
    Engine::Template MP_Yellow;
    Engine::Template MP_Red;
    Engine::Template Heart;
    Engine::Template Artifact;
    // Runs apart from the steps' own Duration. With the defaults of 10 and 30, a step lasts for
    // about three batches.
    float ItemGen_Interval = 10;
    float ItemGen_RangeMax = 15;
    float ItemGen_RangeMin = 6;
    std::vector<ItemGenerateInfo_Stage> ItemGenerateInfos;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    void StartGenerateItem();
    void Stop() { StopAllRoutines(); }
    void Clear();

    Engine::SceneObject* CreateItem(Item::Kind kind);
    static const EachItemGenerateInfo* GetRandomItemInfo(const ItemGenerateInfo& step);
    const ItemGenerateInfo_Stage* GetCurrentStageGenInfo() const;

    // The items on the field.
    std::span<Item* const> Items() const { return m_listItem; }
    void AddItem(Item& item) { m_listItem.push_back(&item); }
    // An item must call this before its memory goes, because the list does not own its items and
    // UpdateExplorationRate calls through every pointer.
    void RemoveItem(Item& item) { std::erase(m_listItem, &item); }
    void UpdateExplorationRate();

private:
    const Engine::SceneObject* TemplateOf(Item::Kind kind) const;
    Engine::Routine CoStep();
    Engine::Routine CoDrop();
    void Drop(const ItemGenerateInfo& step);

    // Points into ItemGenerateInfos, so that vector must not change while the routines run. Null
    // when the stage has no table.
    const ItemGenerateInfo_Stage* m_CurrentItemGenerateInfos = nullptr;
    // Written by CoStep and read by CoDrop.
    std::size_t m_iStep = 0;
    std::vector<Item*> m_listItem;
};

}  // namespace Tessary
