#pragma once

namespace Tessary {

class ResearchManager {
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
};

}  // namespace Tessary
