#pragma once

#include "game/battle/skills/LevelTables.h"

namespace Tessary {

class BattleInfoManager;
class Player;
class ResearchManager;

// Stops the load when the tables of skills, artifacts, classes and research do not fit each other or the player's
// template, and names the row. What it refuses would otherwise show only late in some run.
class SkillTableCheck : public Engine::Component {
public:
    Engine::Handle<BattleInfoManager> Skills;
    Engine::Handle<ArtifactManager> Artifacts;
    Engine::Handle<ClassManager> Classes;
    Engine::Handle<ResearchManager> Research;

    void Describe(Engine::Description& d) override;
    void Validate() const override;

private:
    enum class Towards { Least = -1, Most = 1 };

    void CheckCooldown(const Player& player, Skill_Kind kind) const;
    void CheckCompanionLooks(const Player& player) const;

    // The furthest that levels, properties and a class can take a number, and the furthest that full slots can.
    float Reach(const Player& player, Skill_Kind kind, Stat stat, Towards end) const;
    float ArtifactReach(std::initializer_list<Skill_Kind> kinds, Stat stat, Towards end) const;
};

}  // namespace Tessary
