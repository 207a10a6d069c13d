#pragma once

#include <array>
#include <vector>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"
#include "framework/core/events/ObservableNumber.h"
#include "game/battle/skills/SkillBase.h"

namespace Tessary {

// The state of a run: health, energy, level, kills and the skills, with the choices that raise them.
class BattleInfoManager : public Zentri::SceneSingleton<BattleInfoManager> {
public:
    using Skill_Kind = Tessary::Skill_Kind;
    using CoolShowPos = Tessary::CoolShowPos;
    using SkillBase = Tessary::SkillBase;
    using SkillProperty = Tessary::SkillProperty;
    using cbBattleInfoManager = Zentri::EventEx::On<>;

    static constexpr float StartNeedMP = 300;
    static constexpr float NeedMPInc = 60;
    static constexpr int Enable_SelectSkillCount = 3;
    static constexpr float ObtainMP_Blue = 100;
    static constexpr float ObtainMP_Yellow = 300;
    static constexpr float ObtainMP_Red = 600;
    static constexpr float ObtainHeart = 200;

    static inline Zentri::EventEx::Type<> onEndFreeSkillSelect;
    // Only for a hit that the player survives.
    cbBattleInfoManager onDamagedPlayer;

    float BaseTimeScale = 1;
    float HP_MAX_INITIALIZE = 1000;
    float MP_INITIALIZE = 0;
    float Sight_INITIALIZE = 3;
    int Level_INITIALIZE = 1;

    Zentri::ObEncFloat HP_Max;
    Zentri::ObEncFloat HP;
    Zentri::ObEncFloat MP;
    Zentri::ObEncInt Level;

    BattleInfoManager();
    // Scene data gives each skill's record under its kind's name, and its first level as <Kind>_Level_INITIALIZE.
    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    void InitGame();
    void Clear();

    // Skills. Null for Count.
    SkillBase* GetSkill(Skill_Kind kind);
    const std::array<SkillBase, SkillCount>& Skills() const { return m_Skills; }
    int InitialLevel(Skill_Kind kind) const { return m_InitialLevels.at(static_cast<std::size_t>(kind)); }
    std::vector<const SkillProperty*> GetCanLevelUpProperties(Skill_Kind kind);
    void ApplySkillToPlayer(bool applyToHP);
    void OnSkillLevelUp(const SkillBase& skill);

    // Choices. One window is open at a time, and none once the run has ended.
    void FreeSkillProcess();
    void FreeSkillSelect();
    bool AskLevelUp(bool isFree);
    // For a window that has been answered: opens the artifact or level-up that came while it was open.
    void OfferWaitingChoice();
    std::vector<const SkillBase*> GetCanLevelUpRandomSkills(int count) const;
    void SkillLevelUp(Skill_Kind kind, bool isFree);
    void SkillPropertyLevelUp(Skill_Kind kind, int propertyID, bool isFree);
    void NoLevelUp() { ConsumeMP(NeedMP() * 0.5f); }

    // Energy and health.
    float NeedMP() const { return static_cast<float>(Level - 1) * NeedMPInc + StartNeedMP; }
    void ObtainMP(float mp);
    void ConsumeMP(float mp);
    // True when health is gone.
    bool DamageToPlayer(float damage);
    void HealToPlayer(float heal);
    void HealToPlayer_Rate(float healRate) { HealToPlayer(HP_Max * healRate); }
    void UpdateMaxHP(bool applyToHP);

    float SightRange() const { return m_SightRange; }
    float SightRange_Sqr() const { return m_SightRange * m_SightRange; }
    int StartLevel() const { return m_StartLevel; }

    // Rewards.
    int KillCount() const { return m_KillCount; }
    void IncreaseKillCount();
    int GetPoint() const { return m_KillCount / 4; }
    int GetEXP() const;
    // True when the class reached its next level's experience.
    bool ApplyExp();

    // These need a current player.
    static float GetDamageRate_Passive();
    static int GetAdditionalDamage_Passive();
    static float GetExplorationRate_Passive();
    static float GetCoolTimeRate_Passive();

private:
    void InitializeValues();
    bool IsNoLearnSkill() const;
    void PayForPick(bool isFree);

    std::array<SkillBase, SkillCount> m_Skills;
    std::array<int, SkillCount> m_InitialLevels;
    float m_SightRange = 0;
    int m_StartLevel = 1;
    int m_KillCount = 0;
    int m_iFreeSkillSelectCount = 0;
    bool m_IsLevelUpWaiting = false;
};

}  // namespace Tessary
