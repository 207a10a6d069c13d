/*
 * Turns the upgrade levels stored in the account into the numbers that the game adds. A row
 * describes one upgrade, and its level is read from the account's record and clamped to the row's
 * MaxLevel. LevelUp pays, raises the record and saves.
 */
#include "game/meta/progress/ResearchManager.h"

#include "engine/render/Sprite.h"
#include "game/battle/common/Util.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

void ResearchManager::ResearchInfo::Describe(Engine::Description& d) {
    // Without a Kind, a row would pass for EnhanceIntelligence, the field's default.
    d.Required("Kind", Kind);
    d.Field("Name", Name);
    d.Field("Name_Eng", Name_Eng);
    d.Field("Icon", Icon);
    d.Field("Explanation", Explanation);
    d.Field("Explanation_Eng", Explanation_Eng);
    d.Field("MaxLevel", MaxLevel);
    d.Field("Value", Value);
    d.Field("UseValue", UseValue);
    d.Field("StartPrice", StartPrice);
    d.Field("Price_Gap", Price_Gap);
}

void ResearchManager::ResearchInfo::Validate() const {
    // Keeps the bounds of the clamp in Level() in order. A maximum of 0 is allowed and makes the
    // row complete from the start.
    Engine::Require(MaxLevel >= 0, "expected a MaxLevel of at least 0");
}

int ResearchManager::ResearchInfo::Level() const {
    const ResearchInfo_Each* record = AccountManager::instance()->GetResearch(Kind);
    return record ? std::clamp(record->Level, 0, MaxLevel) : 0;
}

void ResearchManager::ResearchInfo::SetLevel(int level) {
    if (ResearchInfo_Each* record = AccountManager::instance()->GetResearch(Kind)) record->Level = level;
}

void ResearchManager::ResearchInfo::LevelUp() {
    AccountManager& account = *AccountManager::instance();
    // Paying comes last, so a refusal by the other tests costs nothing. With a StartPrice of 100
    // and a Price_Gap of 50, going from level 2 to 3 costs 200.
    if (IsMax() || !account.GetResearch(Kind) || !account.ConsumePoint(NeedPrice())) return;
    SetLevel(Level() + 1);
    account.SaveResearch();
}

const std::string& ResearchManager::ResearchInfo::Name_Language() const {
    return Util::GetText_Language(Name, Name_Eng);
}

const std::string& ResearchManager::ResearchInfo::Explanation_Language() const {
    return Util::GetText_Language(Explanation, Explanation_Eng);
}

void ResearchManager::Describe(Engine::Description& d) {
    d.Field("ResearchInfos", ResearchInfos);
}

ResearchManager::ResearchInfo* ResearchManager::GetResearchInfo(ResearchKind kind) {
    const auto row = std::ranges::find(ResearchInfos, kind, &ResearchInfo::Kind);
    return row == ResearchInfos.end() ? nullptr : &*row;
}

bool ResearchManager::IsHas_EnableLevelupResearch() const {
    const std::int64_t balance = AccountManager::instance()->Point();
    return std::ranges::any_of(
        ResearchInfos, [balance](const ResearchInfo& row) { return !row.IsMax() && row.NeedPrice() <= balance; });
}

float ResearchManager::EffectOf(ResearchKind kind) {
    const ResearchInfo* row = GetResearchInfo(kind);
    // A UseValue of 0.01 at level 5 gives 0.05.
    return row ? row->UseValue * static_cast<float>(row->Level()) : 0;
}

int ResearchManager::GetFreeSkillCount() {
    const ResearchInfo* row = GetResearchInfo(ResearchKind::FreeSkill);
    // UseValue is cut to a whole number before multiplying: 1.5 at level 2 gives 2, not 3. The
    // default of 0.01 gives 0 at any level.
    return row ? row->Level() * Engine::Truncate(row->UseValue) : 0;
}

}  // namespace Tessary
