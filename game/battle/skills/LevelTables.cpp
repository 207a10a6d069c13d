/*
 * Adds up what a skill's levels, its properties' levels and the selected class give to one stat.
 * SkillRules says which columns a table may have, and the tables hold the scene's values by column
 * name. Validate checks those names, since the sums would silently pass over an unknown one.
 */
#include "game/battle/skills/LevelTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tessary {
namespace {

using Column = SkillRules::Column;

constexpr std::string_view PropertyFields[LevelTables::MostProperties] = {
    "LevelInfos_Property_1", "LevelInfos_Property_2", "LevelInfos_Property_3", "LevelInfos_Property_4"};

// Rows add up rather than replace each other. At level 3, cells of 0.1, 0.1 and 0.2 give 0.4.
// Levels beyond the last row add nothing, and neither does a stat without a column.
float SumRows(const LevelTables::Rows& rows, const SkillRules::Columns& columns, int level, Stat stat) {
    const auto column = std::ranges::find(columns, stat, &Column::stat);
    if (column == columns.end()) return 0;
    float sum = 0;
    for (int i = 0; i < level && i < std::ssize(rows); ++i) {
        const auto cell = rows[i].find(column->Name());
        // A cell left out of a reached row still counts, with the column's default.
        sum += cell == rows[i].end() ? column->rowDefault : cell->second;
    }
    return sum;
}

void ValidateRows(const LevelTables::Rows& rows, const SkillRules::Columns& columns, const std::string& table) {
    std::vector<std::string_view> names;
    for (const Column& column : columns) names.push_back(column.Name());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& [name, value] : rows[i]) {
            const std::string cell = fmt::format("{}, row {}, {}", table, i + 1, name);
            const auto column = std::ranges::find(columns, name, &Column::Name);
            // This check must come before the next one, which reads through the column it found.
            Engine::Require(column != columns.end(),
                            fmt::format("{}: expected one of {}", cell, fmt::join(names, ", ")));
            Engine::Require(!IsCount(column->stat) || value == std::trunc(value), cell + ": expected a whole number");
        }
    }
}

}  // namespace

void LevelTables::Describe(Engine::Description& d) {
    // A table is offered to the scene only if the skill has columns for it.
    if (!m_Rules->levelColumns.empty()) d.Field("LevelInfos", LevelInfos);
    for (std::size_t i = 0; i < m_Rules->propertyColumns.size(); ++i)
        d.Field(PropertyFields[i], LevelInfos_Property[i]);
}

void LevelTables::Validate() const {
    const std::string_view skill = Engine::EnumName(m_Rules->kind);
    ValidateRows(LevelInfos, m_Rules->levelColumns, fmt::format("{} LevelInfos", skill));
    for (std::size_t i = 0; i < m_Rules->propertyColumns.size(); ++i) {
        ValidateRows(LevelInfos_Property[i], m_Rules->propertyColumns[i],
                     fmt::format("{} {}", skill, PropertyFields[i]));
    }
}

float LevelTables::FromLevels(int level, Stat stat) const {
    return SumRows(LevelInfos, m_Rules->levelColumns, level, stat);
}

float LevelTables::FromProperty(std::size_t position, int level, Stat stat) const {
    // Sum may pass more properties than the skill has tables, and the extra ones add 0.
    if (position >= m_Rules->propertyColumns.size()) return 0;
    return SumRows(LevelInfos_Property[position], m_Rules->propertyColumns[position], level, stat);
}

float LevelTables::Sum(const SkillBase& skill, Stat stat) const {
    float sum = FromLevels(skill.Level, stat) + m_Rules->FromClass(stat);
    for (std::size_t i = 0; i < skill.Properties.size(); ++i) sum += FromProperty(i, skill.Properties[i].Level, stat);
    return sum;
}

}  // namespace Tessary
