#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"

namespace Engine {
class Sprite;
}

namespace Tessary {

// The table of permanent upgrades, each of which turns its level into one number. The levels are the account's.
class ResearchManager : public Zentri::SceneSingleton<ResearchManager> {
public:
    enum class ResearchKind {
        EnhanceIntelligence,
        BaseProjectile,
        MoveSpeed,
        HPMax,
        HealingPower,
        MpObtainRate,
        Exploration,
        CoolTime,
        FreeSkill,
        Point,
        Count,
    };

    struct ResearchInfo {
        ResearchKind Kind = ResearchKind::EnhanceIntelligence;
        std::string Name;
        std::string Name_Eng;
        const Engine::Sprite* Icon = nullptr;
        // "{0}" stands for Value times the level.
        std::string Explanation;
        std::string Explanation_Eng;
        int MaxLevel = 0;
        int Value = 0;
        float UseValue = 0.01f;  // the effect of one level
        int StartPrice = 0;
        int Price_Gap = 0;

        void Describe(Engine::Description& d);
        void Validate() const;

        // Within the table, whatever is stored.
        int Level() const;
        void SetLevel(int level);
        bool IsMax() const { return Level() >= MaxLevel; }
        std::int64_t NeedPrice() const { return StartPrice + std::int64_t{Level()} * Price_Gap; }
        // Pays and saves; nothing happens at the maximum or when the points are short.
        void LevelUp();

        const std::string& Name_Language() const;
        const std::string& Explanation_Language() const;
    };

    std::vector<ResearchInfo> ResearchInfos;

    void Describe(Engine::Description& d) override;

    // The first row of that kind, or null.
    ResearchInfo* GetResearchInfo(ResearchKind kind);
    bool IsHas_EnableLevelupResearch() const;

    // A kind without a row gives 0.
    float GetDamageRate() { return EffectOf(ResearchKind::EnhanceIntelligence); }
    float GetCoolRate_BaseProjectile() { return EffectOf(ResearchKind::BaseProjectile); }
    float GetMoveSpeedRate() { return EffectOf(ResearchKind::MoveSpeed); }
    float GetMaxHPRate() { return EffectOf(ResearchKind::HPMax); }
    float GetHealingPowerRate() { return EffectOf(ResearchKind::HealingPower); }
    float GetMpObtainRate() { return EffectOf(ResearchKind::MpObtainRate); }
    float GetExploration() { return EffectOf(ResearchKind::Exploration); }
    float GetCoolRate() { return EffectOf(ResearchKind::CoolTime); }
    float GetPointRate() { return EffectOf(ResearchKind::Point); }
    int GetFreeSkillCount();

private:
    float EffectOf(ResearchKind kind);
};

}  // namespace Tessary
