#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/components/SceneSingleton.h"

namespace Tessary {

// The ladders of long-term goals that pay points. How far each has been climbed is the account's.
class AchievementManager : public Zentri::SceneSingleton<AchievementManager> {
public:
    enum class Achievement_Kind { Total_Kill, Clear_Stage };

    // What a rewarded video multiplies a reward by.
    static constexpr std::int64_t VideoFactor = 3;

    struct Achievement_Step {
        std::int64_t StepValue = 0;
        int RewardPoint = 0;

        void Describe(Engine::Description& d);
    };

    struct Achievement {
        int ID = 1;
        Achievement_Kind Kind = Achievement_Kind::Total_Kill;
        std::vector<Achievement_Step> Steps;

        void Describe(Engine::Description& d);
        void Validate() const;

        // The steps received. Rows of one kind share the count.
        int CurrentStep() const;
        std::int64_t CurrentValue() const;
        bool IsComplete() const { return CurrentStep() >= std::ssize(Steps); }
        // Both are 0 once it is complete.
        std::int64_t TargetValue() const { return IsComplete() ? 0 : Steps[CurrentStep()].StepValue; }
        int CurrentReward() const { return IsComplete() ? 0 : Steps[CurrentStep()].RewardPoint; }
        std::int64_t LastTargetValue() const { return Steps.empty() ? 0 : Steps.back().StepValue; }
        bool IsCanReceiveReward() const { return !IsComplete() && CurrentValue() >= TargetValue(); }

        // Pays one step and saves it.
        void ReceiveReward(bool isRV) const;
    };

    std::vector<Achievement> Achievements;

    void Describe(Engine::Description& d) override;

    // The first row with that ID, or null.
    const Achievement* GetAchievement(int id) const;
    bool IsHaveAchievement_CanReceiveReward() const;
};

}  // namespace Tessary
