#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/battle/skills/SkillRules.h"

namespace Tessary {

// One skill's tables: a row for each level, and a row for each level of each property. Every row reached counts.
class LevelTables {
public:
    static constexpr std::size_t MostProperties = 4;

    // By column name.
    using Row = std::map<std::string, float, std::less<>>;
    using Rows = std::vector<Row>;

    Rows LevelInfos;
    // By the property's position in the skill's record.
    std::array<Rows, MostProperties> LevelInfos_Property;

    explicit LevelTables(Skill_Kind kind) : m_Rules(&SkillRules::Of(kind)) {}

    void Describe(Engine::Description& d);
    // Refuses a column that the skill does not have, and a count with a fraction.
    void Validate() const;

    const SkillRules& Rules() const { return *m_Rules; }
    float FromLevels(int level, Stat stat) const;
    float FromProperty(std::size_t position, int level, Stat stat) const;
    // What the record's levels and the selected class add.
    float Sum(const SkillBase& skill, Stat stat) const;

private:
    const SkillRules* m_Rules;
};

}  // namespace Tessary
