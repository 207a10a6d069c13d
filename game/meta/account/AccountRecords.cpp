/*
 * Describes the account's records to the save system by member name, and finds a research entry by
 * its kind. One table ties each research kind's position to a name and a member. Both Find and
 * ResearchInfo's DescribeSaved go through it, so lookup and saving agree on which member is which.
 */
#include "game/meta/account/AccountRecords.h"

#include <iterator>
#include <optional>
#include <utility>

#include "framework/core/serialization/SavedMembers.h"

namespace Tessary {
namespace {

// In the order of ResearchKind.
constexpr std::pair<std::string_view, ResearchInfo_Each ResearchInfo::*> ResearchMembers[] = {
    {"EnhanceIntelligence", &ResearchInfo::EnhanceIntelligence},
    {"BaseProjectile", &ResearchInfo::BaseProjectile},
    {"MoveSpeed", &ResearchInfo::MoveSpeed},
    {"HPMax", &ResearchInfo::HPMax},
    {"HealingPower", &ResearchInfo::HealingPower},
    {"MpObtainRate", &ResearchInfo::MpObtainRate},
    {"Exploration", &ResearchInfo::Exploration},
    {"CoolTime", &ResearchInfo::CoolTime},
    {"FreeSkill", &ResearchInfo::FreeSkill},
    {"Point", &ResearchInfo::Point},
};
// Catches a kind added without its row, but not rows in the wrong order. Find goes by position
// alone, so two swapped rows would hand out each other's levels.
static_assert(std::size(ResearchMembers) == static_cast<std::size_t>(ResearchManager::ResearchKind::Count));

}  // namespace

void ClassProgressInfo::DescribeSaved(Zentri::SavedMembers& saved) {
    saved.Enumeration("ClassKind", ClassKind, "ClassManager+Kind_Class");
    saved.Member("Level", Level);
    saved.Member("Progress", Progress);
}

void ResearchInfo_Each::DescribeSaved(Zentri::SavedMembers& saved) {
    saved.Member("Level", Level);
}

ResearchInfo_Each* ResearchInfo::Find(ResearchManager::ResearchKind kind) {
    // A negative kind becomes a huge index, so the one comparison below rejects both ends: -1 and
    // Count give null, and 0 gives the first row.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(ResearchMembers) ? &(this->*ResearchMembers[index].second) : nullptr;
}

// A stream may hold null for a member. That one reads as level 0, so that it does not cost the others theirs.
void ResearchInfo::DescribeSaved(Zentri::SavedMembers& saved) {
    const auto describe = [&](std::string_view name, ResearchInfo_Each& member) {
        // Starts from the present value, so a member that the call leaves alone keeps its level.
        std::optional<ResearchInfo_Each> each = member;
        saved.Member(name, each);
        member = each.value_or(ResearchInfo_Each());
    };
    for (const auto& [name, member] : ResearchMembers) describe(name, this->*member);
    // No research kind stands for this one. A row in the table would break its count.
    describe("ArtifactSlot", ArtifactSlot);
}

void Achievement_Record::DescribeSaved(Zentri::SavedMembers& saved) {
    saved.Member("StageID", StageID);
    saved.Member("Step_TotalKill", Step_TotalKill);
    saved.Member("Step_ClearStage", Step_ClearStage);
}

void RunResult::DescribeSaved(Zentri::SavedMembers& saved) {
    saved.Member("StageID", StageID);
    saved.Member("IsClear", IsClear);
    saved.Member("KillCount", KillCount);
    saved.Member("PlayTime", PlayTime);
    saved.Member("Point", Point);
}

}  // namespace Tessary
