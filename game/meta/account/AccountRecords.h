#pragma once

#include <string_view>

#include "game/meta/progress/ClassManager.h"
#include "game/meta/progress/ResearchManager.h"

namespace Zentri {
class SavedMembers;
}

// The records of an account. Saves and backups carry the names of their types and members, so none may change.
namespace Tessary {

struct ClassProgressInfo {
    static constexpr std::string_view SavedName = "AccountManager+ClassProgressInfo";

    ClassManager::Kind_Class ClassKind = ClassManager::Kind_Class::Rookie;
    int Level = 0;
    int Progress = 0;  // experience, in percent

    void DescribeSaved(Zentri::SavedMembers& saved);
};

struct ResearchInfo_Each {
    static constexpr std::string_view SavedName = "AccountManager+ResearchInfo_Each";

    int Level = 0;

    void DescribeSaved(Zentri::SavedMembers& saved);
};

struct ResearchInfo {
    static constexpr std::string_view SavedName = "AccountManager+ResearchInfo";

    ResearchInfo_Each EnhanceIntelligence;
    ResearchInfo_Each BaseProjectile;
    ResearchInfo_Each MoveSpeed;
    ResearchInfo_Each HPMax;
    ResearchInfo_Each HealingPower;
    ResearchInfo_Each MpObtainRate;
    ResearchInfo_Each Exploration;
    ResearchInfo_Each CoolTime;
    ResearchInfo_Each FreeSkill;
    ResearchInfo_Each Point;
    ResearchInfo_Each ArtifactSlot;  // saved, and never read

    // Null for a value that is no kind.
    ResearchInfo_Each* Find(ResearchManager::ResearchKind kind);
    void DescribeSaved(Zentri::SavedMembers& saved);
};

// How many reward steps of each achievement have been received.
struct Achievement_Record {
    static constexpr std::string_view SavedName = "AccountManager+Achievement_Record";

    int StageID = 1;
    int Step_TotalKill = 0;
    int Step_ClearStage = 0;

    void DescribeSaved(Zentri::SavedMembers& saved);
};

// What a run that has ended earns by a plain collect: its records, the clear and the points.
struct RunResult {
    static constexpr std::string_view SavedName = "AccountManager+RunResult";

    int StageID = 0;
    bool IsClear = false;
    int KillCount = 0;
    float PlayTime = 0;  // seconds
    int Point = 0;

    void DescribeSaved(Zentri::SavedMembers& saved);
};

}  // namespace Tessary
