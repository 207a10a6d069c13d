#pragma once

#include <string_view>
#include <vector>

#include "game/battle/skills/SkillBase.h"
#include "game/meta/progress/ArtifactManager.h"
#include "game/meta/progress/ClassManager.h"

namespace Tessary {

// A number of a skill that tables, classes and artifacts add to.
using Stat = ArtifactManager::Effect_Kind;

// Counts are whole numbers, and artifacts give them as Value_Int.
bool IsCount(Stat stat);

// What may add to one skill's numbers. Play and the check of the tables both read this.
struct SkillRules {
    struct Column {
        Stat stat;
        float rowDefault = 0;  // for a row that leaves the column out
        std::string_view alias = {};

        // As scene data writes it: the stat's name, unless there is an alias.
        std::string_view Name() const;
    };

    // Counts only while its class is the selected one.
    struct ClassBonus {
        ClassManager::Kind_Class owner;
        Stat stat;
        float once = 0;
        float perLevel = 0;  // for each class level after the first
        int fromLevel = 1;

        float At(int classLevel) const;
    };

    using Columns = std::vector<Column>;

    Skill_Kind kind;
    Columns levelColumns = {};
    std::vector<Columns> propertyColumns = {};
    std::vector<ClassBonus> classBonuses = {};
    // The artifact effects that change what the skill does.
    std::vector<Stat> adders = {};
    bool hasGauge = false;

    static const SkillRules& Of(Skill_Kind kind);

    bool Reads(Stat stat) const;
    // What the selected class and the equipped artifacts add now.
    float FromClass(Stat stat) const;
    float FromArtifacts(Stat stat) const;
};

}  // namespace Tessary
