/*
 * Drops batches of items around the player for as long as a run lasts. Starting a game looks up
 * the stage's table and launches two routines that share m_iStep: CoStep moves it on as durations
 * pass, and CoDrop reads it at each interval to choose the batch. Items add themselves to the list
 * when they start, and the list serves to resize their pickup circles.
 */
#include "game/battle/actors/ItemManager.h"

#include "game/battle/actors/Player.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/RootTransformManager.h"
#include "game/battle/flow/StageManager.h"

namespace Tessary {

void ItemManager::EachItemGenerateInfo::Describe(Engine::Description& d) {
    d.Field("Kind", Kind);
    d.Field("Rate", Rate);
}

void ItemManager::ItemGenerateInfo::Describe(Engine::Description& d) {
    d.Field("Duration", Duration);
    d.Field("Generate_CountMin", Generate_CountMin);
    d.Field("Generate_CountMax", Generate_CountMax);
    d.Field("ItemInfos", ItemInfos);
}

void ItemManager::ItemGenerateInfo_Stage::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("GenInfos", GenInfos);
}

void ItemManager::Describe(Engine::Description& d) {
    d.Field("MP_Blue", MP_Blue);
    d.Field("MP_Yellow", MP_Yellow);
    d.Field("MP_Red", MP_Red);
    d.Field("Heart", Heart);
    d.Field("Artifact", Artifact);
    d.Field("ItemGen_Interval", ItemGen_Interval);
    d.Field("ItemGen_RangeMax", ItemGen_RangeMax);
    d.Field("ItemGen_RangeMin", ItemGen_RangeMin);
    d.Field("ItemGenerateInfos", ItemGenerateInfos);
}

void ItemManager::OnCreate() {
    SceneSingleton::OnCreate();
    PlayManager::ClearInLobby(*this);
    PlayManager::onStartGame.Add({this, &ItemManager::StartGenerateItem});
}

void ItemManager::StartGenerateItem() {
    // Must come before the table pointer changes, since routines from an earlier run still read
    // through it.
    Clear();
    m_CurrentItemGenerateInfos = GetCurrentStageGenInfo();
    // CoDrop reads the first step at once, so a missing or empty table must start nothing.
    if (!m_CurrentItemGenerateInfos || m_CurrentItemGenerateInfos->GenInfos.empty()) return;
    StartRoutine(CoStep());
    StartRoutine(CoDrop());
}

// Resets the schedule only. Items already on the field stay there and stay listed.
void ItemManager::Clear() {
    m_iStep = 0;
    Stop();
}

Engine::Routine ItemManager::CoStep() {
    const std::vector<ItemGenerateInfo>& steps = m_CurrentItemGenerateInfos->GenInfos;
    // Stops one short of the end, so the index stays valid for CoDrop and the last step goes on.
    // Three steps of 30 seconds move it to 1 at 30 and to 2 at 60, where this routine ends.
    for (; m_iStep + 1 < steps.size(); ++m_iStep) co_await Engine::Seconds(steps[m_iStep].Duration);
}

Engine::Routine ItemManager::CoDrop() {
    for (;;) {
        Drop(m_CurrentItemGenerateInfos->GenInfos[m_iStep]);
        co_await Engine::Seconds(ItemGen_Interval);
    }
}

void ItemManager::Drop(const ItemGenerateInfo& step) {
    // The upper bound is left out, so the defaults 5 and 10 give five to nine items.
    const int count = Engine::Random::Range(step.Generate_CountMin, step.Generate_CountMax);
    const Player* player = PlayManager::instance()->CurrentPlayer();
    // Without a player the batch is skipped, but CoDrop keeps its rhythm and tries again at the
    // next interval.
    for (int i = 0; player && i < count; ++i) {
        const EachItemGenerateInfo* entry = GetRandomItemInfo(step);
        Engine::SceneObject* item = entry ? CreateItem(entry->Kind) : nullptr;
        if (item) item->SetPosition(player->Position() + Util::RandomPosition(ItemGen_RangeMin, ItemGen_RangeMax));
    }
}

// Returns null when the kind has no template. Placing the new item is left to the caller.
Engine::SceneObject* ItemManager::CreateItem(Item::Kind kind) {
    const Engine::SceneObject* original = TemplateOf(kind);
    return original ? &Engine::Instantiate(*original, RootTransformManager::instance()->Root_Item) : nullptr;
}

const Engine::SceneObject* ItemManager::TemplateOf(Item::Kind kind) const {
    switch (kind) {
        case Item::Kind::MP_Blue: return MP_Blue;
        case Item::Kind::MP_Yellow: return MP_Yellow;
        case Item::Kind::MP_Red: return MP_Red;
        case Item::Kind::Heart: return Heart;
        case Item::Kind::Artifact: return Artifact;
    }
    // Reached by a value outside the enum, such as 0, because the kinds start at 1.
    return nullptr;
}

const ItemManager::EachItemGenerateInfo* ItemManager::GetRandomItemInfo(const ItemGenerateInfo& step) {
    return Util::DrawWeighted(step.ItemInfos, &EachItemGenerateInfo::Rate);
}

const ItemManager::ItemGenerateInfo_Stage* ItemManager::GetCurrentStageGenInfo() const {
    const StageManager::StageInfo* stage = StageManager::instance()->CurrentStageInfo();
    // Null for no stage or an unknown ID, which StartGenerateItem takes as a stage without drops.
    return stage ? Util::FindByID(ItemGenerateInfos, stage->ID_ItemGenInfo) : nullptr;
}

void ItemManager::UpdateExplorationRate() {
    // Needed for items already lying there when the rate changes. New ones read the rate as they
    // start.
    for (Item* item : m_listItem) item->UpdateExplorationRate();
}

}  // namespace Tessary
