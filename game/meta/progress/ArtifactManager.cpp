/*
 * Holds the artifacts of a run in slots, draws new ones at random and adds up the effects of those
 * equipped. Obtaining an artifact only counts a waiting offer; the draw happens when the offer can
 * be shown, and the inventory window receives the result. A draw picks a grade by weight, then an
 * artifact of that grade, and skips what is already equipped. The effect queries read the slots on
 * each call, so an equipped artifact counts at once. ID 0 stands for no artifact throughout.
 */
#include "game/meta/progress/ArtifactManager.h"

#include "engine/render/Sprite.h"
#include "framework/core/extensions/CollectionExtensions.h"
#include "game/battle/actors/Player.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/windows/ArtifactInventoryWindow.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {

void ArtifactManager::ArtifactEffectInfo::Describe(Engine::Description& d) {
    d.Field("TargetSkill", TargetSkill);
    d.Field("Effect", Effect);
    d.Field("Value_Int", Value_Int);
    d.Field("Value_Float", Value_Float);
}

void ArtifactManager::ArtifactInfo::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("Grade", Grade);
    d.Field("Icon", Icon);
    d.Field("Name", Name);
    d.Field("Name_Eng", Name_Eng);
    d.Field("Explanation", Explanation);
    d.Field("Explanation_Eng", Explanation_Eng);
    d.Field("Effects", Effects);
}

const std::string& ArtifactManager::ArtifactInfo::Name_Language() const {
    return Util::GetText_Language(Name, Name_Eng);
}

const std::string& ArtifactManager::ArtifactInfo::Explanation_Language() const {
    return Util::GetText_Language(Explanation, Explanation_Eng);
}

void ArtifactManager::SlotInfo::Describe(Engine::Description& d) {
    d.Field("Index", Index);
}

const ArtifactManager::ArtifactInfo* ArtifactManager::SlotInfo::Artifact() const {
    // Null also for an ID that has no row, so callers check the result rather than the slot alone.
    return IsEmpty() ? nullptr : instance()->GetArtifactInfo(ArtifactID);
}

void ArtifactManager::Describe(Engine::Description& d) {
    d.Field("Rate_Unique", Rate_Unique);
    d.Field("Rate_Rare", Rate_Rare);
    d.Field("Rate_Magic", Rate_Magic);
    d.Field("Rate_Normal", Rate_Normal);
    d.Field("TestID", TestID);
    d.Field("ArtifactInfos", ArtifactInfos);
    d.Field("ArtifactInventory", ArtifactInventory);
}

// The draw repeats until it finds what is left, which a negative weight could put out of its reach.
void ArtifactManager::Validate() const {
    Engine::Require(std::ranges::min(GradeRates()) >= 0, "expected grade weights of at least 0");
}

void ArtifactManager::OnCreate() {
    SceneSingleton::OnCreate();
    for (const ArtifactInfo& row : ArtifactInfos) {
        // The lists point into ArtifactInfos, whose rows must stay in place from here on. The row
        // with ID 0 is left out, so it cannot be drawn.
        if (row.ID != 0) m_ByGrade[static_cast<std::size_t>(row.Grade)].push_back(&row);
    }
    PlayManager::ClearInLobby(*this);
}

const ArtifactManager::ArtifactInfo* ArtifactManager::GetArtifactInfo(int id) const {
    return Util::FindByID(ArtifactInfos, id);
}

bool ArtifactManager::IsEquipedArtifact(int id) const {
    return id != 0 && std::ranges::any_of(ArtifactInventory, [id](const SlotInfo& slot) {
               return slot.IsOpened() && slot.ArtifactID == id;
           });
}

void ArtifactManager::EquipArtifact(int artifactID, int slotIndex) {
    // An unknown artifact or a slot outside 0 to SLOT_MAX - 1 changes nothing. A valid call
    // replaces whatever the slot held.
    if (!GetArtifactInfo(artifactID) || slotIndex < 0 || slotIndex >= SLOT_MAX) return;
    ArtifactInventory[slotIndex].ArtifactID = artifactID;
    // The slot is written first, so that effects read from here on include the new artifact.
    BattleInfoManager::instance()->ApplySkillToPlayer(false);
    if (Player* player = PlayManager::instance()->CurrentPlayer()) player->SetDamageImmun();
}

void ArtifactManager::Clear() {
    for (SlotInfo& slot : ArtifactInventory) slot.ArtifactID = 0;
    // Offers still waiting belong to the run that ended and must not show up in the next.
    m_WaitingOffers = 0;
}

void ArtifactManager::ObtainArtifact() {
    ++m_WaitingOffers;
    // While another choice is open the offer stays counted, and a later call of
    // OfferWaitingArtifact can show it.
    if (!UIManager::instance()->IsChoiceOpen()) OfferWaitingArtifact();
}

// The draw is made only now, so that it knows what the last offer put into the slots.
bool ArtifactManager::OfferWaitingArtifact() {
    if (m_WaitingOffers == 0 || !StageManager::instance()->IsRunAlive()) return false;
    const std::vector<const ArtifactInfo*> drawn = GetRandomArtifactInfoList(1);
    // Three waiting offers become two after a successful draw. An empty draw means that nothing is
    // left to give, so the remaining offers are dropped together instead of being tried again.
    m_WaitingOffers = drawn.empty() ? 0 : m_WaitingOffers - 1;
    if (drawn.empty()) return false;

    ArtifactInventoryWindow& window = *UIManager::instance()->ArtifactInventoryWindow();
    window.SetAcquireInfo(drawn);
    window.Open(true, false);
    return true;
}

// Returns up to count different artifacts, none of them equipped: asked for 3 with two left, it
// gives 2. Rejected candidates are simply drawn again, grade included, so the share of a grade
// that has run out falls to the others in proportion to their weights.
std::vector<const ArtifactManager::ArtifactInfo*> ArtifactManager::GetRandomArtifactInfoList(int count) const {
    std::vector<const ArtifactInfo*> list;
    const auto isEligible = [&](const ArtifactInfo* row) {
        return row && !IsEquipedArtifact(row->ID) && std::ranges::find(list, row) == list.end();
    };
    const auto isAnyLeft = [&] {
        for (std::size_t grade = 0; grade < GradeCount; ++grade) {
            // A grade of weight 0 does not count as left. The loop below would otherwise wait for
            // artifacts that the weighted draw does not reach.
            if (GradeRates()[grade] > 0 && std::ranges::any_of(m_ByGrade[grade], isEligible)) return true;
        }
        return false;
    };

    // A TestID other than 0 takes the first place without a draw, as long as it is eligible.
    if (count > 0 && TestID != 0 && isEligible(GetArtifactInfo(TestID))) list.push_back(GetArtifactInfo(TestID));
    // Checked again before each draw, because every artifact added makes one fewer eligible and
    // the loop could otherwise run forever.
    while (std::ssize(list) < count && isAnyLeft()) {
        const ArtifactInfo* candidate = RandomArtifact(GetRandomGrade());
        if (isEligible(candidate)) list.push_back(candidate);
    }
    return list;
}

ArtifactManager::ArtifactGrade ArtifactManager::GetRandomGrade() const {
    const auto rates = GradeRates();
    const float* drawn = Util::DrawWeighted(rates, std::identity());
    // The distance from the start of the array is the grade, so the weights must stand in the
    // order of ArtifactGrade: the third weight gives the grade numbered 2. The copy in rates has
    // to outlive the pointer into it.
    return drawn ? static_cast<ArtifactGrade>(drawn - rates.data()) : ArtifactGrade::Unique;
}

const ArtifactManager::ArtifactInfo* ArtifactManager::RandomArtifact(ArtifactGrade grade) const {
    const auto index = static_cast<std::size_t>(grade);
    // A grade outside the lists yields null, which the draw rejects like any other ineligible
    // candidate.
    return index < GradeCount ? Zentri::ListExtensions::PickRandomElement(m_ByGrade[index]) : nullptr;
}

std::vector<ArtifactManager::ArtifactEffectInfo> ArtifactManager::EquippedEffects(Effect_Kind kind) const {
    std::vector<ArtifactEffectInfo> effects;
    for (const SlotInfo& slot : ArtifactInventory) {
        const ArtifactInfo* artifact = slot.Artifact();
        if (!artifact) continue;
        for (const ArtifactEffectInfo& effect : artifact->Effects) {
            // Effects are collected per slot, so two artifacts with the same effect both
            // contribute.
            if (effect.Effect == kind) effects.push_back(effect);
        }
    }
    return effects;
}

float ArtifactManager::GetEffectValue_Float(Skill_Kind skillKind, Effect_Kind effectKind) const {
    float sum = 0;
    for (const ArtifactEffectInfo& effect : EquippedEffects(effectKind)) {
        // Only an exact match counts here: asking for Count gives 0, and an effect aimed at Count
        // adds to no skill.
        if (effect.TargetSkill == skillKind && skillKind != Skill_Kind::Count) sum += effect.Value_Float;
    }
    return sum;
}

int ArtifactManager::GetEffectValue_Int(Skill_Kind skillKind, Effect_Kind effectKind) const {
    int sum = 0;
    for (const ArtifactEffectInfo& effect : EquippedEffects(effectKind)) {
        // Unlike the float sum, Count is a wildcard on both sides. With +1 for one skill, +4 for
        // another and +2 for Count, the first skill gets 3 and asking for Count gets 7.
        const bool general = skillKind == Skill_Kind::Count || effect.TargetSkill == Skill_Kind::Count;
        if (general || effect.TargetSkill == skillKind) sum += effect.Value_Int;
    }
    return sum;
}

bool ArtifactManager::GetEffectValue_Special(Skill_Kind skillKind, int specialID) const {
    return skillKind != Skill_Kind::Count &&
           std::ranges::any_of(EquippedEffects(Effect_Kind::Special), [&](const ArtifactEffectInfo& effect) {
               // For special effects Value_Int is an identifier, so it is compared and not summed.
               return effect.TargetSkill == skillKind && effect.Value_Int == specialID;
           });
}

}  // namespace Tessary
