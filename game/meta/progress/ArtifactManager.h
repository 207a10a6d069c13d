/*
 * Keeps the artifacts that a player wears during a run and answers what they add to a given skill.
 * ArtifactInfos is the table that describes them, and a slot refers to a row by its ID alone.
 * Effects are read on demand: a named getter passes a skill and an effect kind to one of two
 * summing functions, one for fractions and one for whole numbers, while special effects have a
 * yes-or-no question of their own. Offers that cannot open yet are only counted, and wait for
 * OfferWaitingArtifact.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "game/battle/skills/SkillBase.h"

namespace Tessary {

// Equipment that lasts for one run: the table, the draw, the three slots, and the sums that the skills add.
class ArtifactManager : public Zentri::SceneSingleton<ArtifactManager> {
public:
    static constexpr int SLOT_MAX = 3;
    static constexpr int SlotOpenCount = 3;

    // The order is relied on: GradeRates lists its rates by these values, from Normal at 0 to
    // Unique at 3.
    enum class ArtifactGrade { Normal, Magic, Rare, Unique };

    // The kind decides which function reads an effect. FireCount, PenetrationCount, BounceCount,
    // ChargeCount_Max and LauncherCount have int getters, Special goes through
    // GetEffectValue_Special, and the rest have float getters. A new kind needs a getter of the
    // matching type.
    enum class Effect_Kind {
        Special,
        DamageRate,
        ScaleRate,
        CoolRate,
        FireCount,
        FireIntervalRate,
        ItemObtainRange,
        PlayerHitRange,
        MoveSpeedRate,
        MaxHPRate,
        BoomScaleRate,
        PenetrationCount,
        ProjectileSpeedRate,
        FreezingDurationRate,
        BounceCount,
        DurationRate,
        GhostSpeedRate,
        ChargeCount_Max,
        LauncherCount,
        HealingPowerRate,
        MpObtainRate,
        ReductionRate,
        ExplorationRate,
        RotateSpeedRate,
        FireDuration,
    };

    // A row left at its defaults changes nothing: it is a DamageRate of 0 aimed at no skill.
    struct ArtifactEffectInfo {
        // Count aims a whole-number effect at every skill, and any other at none.
        Skill_Kind TargetSkill = Skill_Kind::Count;
        Effect_Kind Effect = Effect_Kind::DamageRate;
        int Value_Int = 0;
        float Value_Float = 0;

        void Describe(Engine::Description& d);
    };

    struct ArtifactInfo {
        int ID = 0;  // 0 takes no part
        ArtifactGrade Grade = ArtifactGrade::Magic;
        // A plain pointer that this struct does not free, and null until it is set.
        const Engine::Sprite* Icon = nullptr;
        std::string Name;
        std::string Name_Eng;
        std::string Explanation;
        std::string Explanation_Eng;
        std::vector<ArtifactEffectInfo> Effects;

        void Describe(Engine::Description& d);

        const std::string& Name_Language() const;
        const std::string& Explanation_Language() const;
    };

    // Holds an ID and no pointer, so a change of the table cannot leave a slot dangling.
    struct SlotInfo {
        int ArtifactID = 0;
        int Index = 0;

        void Describe(Engine::Description& d);

        // Looks at the ID alone. A slot whose ID has no row is not empty, yet Artifact() gives
        // null for it, so this test does not replace the null check.
        bool IsEmpty() const { return ArtifactID == 0; }
        bool IsOpened() const { return SlotOpenCount >= Index; }
        // Null for an empty slot, and for an artifact that the table does not have.
        const ArtifactInfo* Artifact() const;
    };

    // The four defaults add up to 1 (0.03 + 0.1 + 0.37 + 0.5), so each reads as its grade's share;
    // look at the other three when changing one.
    float Rate_Unique = 0.03f;
    float Rate_Rare = 0.1f;
    float Rate_Magic = 0.37f;
    float Rate_Normal = 0.5f;
    int TestID = 0;  // when set, each draw offers this artifact first
    // Growing this vector can move its rows and leave earlier pointers to them dangling, so it
    // should be complete before rows are handed out.
    std::vector<ArtifactInfo> ArtifactInfos;
    std::array<SlotInfo, SLOT_MAX> ArtifactInventory;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;

    const ArtifactInfo* GetArtifactInfo(int id) const;
    bool IsEquipedArtifact(int id) const;
    // Both parameters are int, so swapped arguments compile without complaint: the artifact comes
    // first, then the slot.
    void EquipArtifact(int artifactID, int slotIndex);
    void Clear();

    // Offers an artifact, at once or when the open choice has been answered.
    void ObtainArtifact();
    // True when one was waiting and its window opened.
    bool OfferWaitingArtifact();

    // Shorter than asked when too few are left.
    std::vector<const ArtifactInfo*> GetRandomArtifactInfoList(int count) const;
    ArtifactGrade GetRandomGrade() const;
    const ArtifactInfo* RandomArtifact(ArtifactGrade grade) const;

    // The sums over the equipped artifacts.
    float GetEffectValue_Float(Skill_Kind skillKind, Effect_Kind effectKind) const;
    int GetEffectValue_Int(Skill_Kind skillKind, Effect_Kind effectKind) const;
    // A special effect is told apart by an ID and has no amount to add up, hence a bool.
    bool GetEffectValue_Special(Skill_Kind skillKind, int specialID) const;

    // The float getters return the bare sum, 0 when nothing matches; applying it as a bonus is the
    // caller's part. An effect aimed at Skill_Kind::Count does not show up in them.
    float GetDamageRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::DamageRate); }
    float GetScaleRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::ScaleRate); }
    float GetCoolRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::CoolRate); }
    float GetFireIntervalRate(Skill_Kind kind) const {
        return GetEffectValue_Float(kind, Effect_Kind::FireIntervalRate);
    }
    float GetItemObtainRange(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::ItemObtainRange); }
    float GetPlayerHitRange(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::PlayerHitRange); }
    float GetMoveSpeedRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::MoveSpeedRate); }
    float GetMaxHPRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::MaxHPRate); }
    float GetBoomScaleRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::BoomScaleRate); }
    float GetProjectileSpeedRate(Skill_Kind kind) const {
        return GetEffectValue_Float(kind, Effect_Kind::ProjectileSpeedRate);
    }
    float GetFreezingDurationRate(Skill_Kind kind) const {
        return GetEffectValue_Float(kind, Effect_Kind::FreezingDurationRate);
    }
    float GetDurationRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::DurationRate); }
    float GetGhostSpeedRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::GhostSpeedRate); }
    float GetHealingPowerRate(Skill_Kind kind) const {
        return GetEffectValue_Float(kind, Effect_Kind::HealingPowerRate);
    }
    float GetMpObtainRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::MpObtainRate); }
    float GetReductionRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::ReductionRate); }
    float GetExplorationRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::ExplorationRate); }
    float GetRotateSpeedRate(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::RotateSpeedRate); }
    float GetFireDuration(Skill_Kind kind) const { return GetEffectValue_Float(kind, Effect_Kind::FireDuration); }
    // The whole-number getters do include effects aimed at Skill_Kind::Count, whichever skill is
    // asked about.
    int GetFireCount(Skill_Kind kind) const { return GetEffectValue_Int(kind, Effect_Kind::FireCount); }
    int GetPenetrationCount(Skill_Kind kind) const { return GetEffectValue_Int(kind, Effect_Kind::PenetrationCount); }
    int GetBounceCount(Skill_Kind kind) const { return GetEffectValue_Int(kind, Effect_Kind::BounceCount); }
    int GetChargeCount_Max(Skill_Kind kind) const { return GetEffectValue_Int(kind, Effect_Kind::ChargeCount_Max); }
    int GetLauncherCount(Skill_Kind kind) const { return GetEffectValue_Int(kind, Effect_Kind::LauncherCount); }

private:
    // Has to match the number of ArtifactGrade values, because it sizes both the rates and the
    // lists by grade.
    static constexpr std::size_t GradeCount = 4;

    // Runs from common to scarce, the reverse of the fields above, to follow ArtifactGrade. If
    // GradeCount grew without a fifth rate here, the new grade would silently get 0.
    std::array<float, GradeCount> GradeRates() const { return {Rate_Normal, Rate_Magic, Rate_Rare, Rate_Unique}; }
    // Returns copies, so the result stays usable after a slot changes.
    std::vector<ArtifactEffectInfo> EquippedEffects(Effect_Kind kind) const;

    std::array<std::vector<const ArtifactInfo*>, GradeCount> m_ByGrade;
    // A number is enough, since a waiting offer carries no data of its own; several can wait at
    // once.
    int m_WaitingOffers = 0;
};

}  // namespace Tessary
