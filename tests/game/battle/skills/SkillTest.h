#pragma once

#include "game/battle/actors/Projectile.h"
#include "game/battle/skills/ActiveSkill.h"
#include "tests/game/GameTest.h"

namespace Testing {

// The game, with short ways to give the player skills, artifacts and something to hit.
class SkillTest : public GameTest {
protected:
    using Kind = Tessary::Skill_Kind;
    using Class = Tessary::ClassManager::Kind_Class;

    static Tessary::SkillBase& Skill(Kind kind) { return *Battle().GetSkill(kind); }
    static Tessary::ArtifactManager& Artifacts() { return *Tessary::ArtifactManager::instance(); }
    static void SetClassLevel(Class kind, int level) {
        Tessary::ClassManager::instance()->GetClass(kind)->SetLevel(level);
    }

    template <class T = Tessary::ActiveSkill>
    static T& Receiver(Kind kind) {
        return dynamic_cast<T&>(*Hero().ReceiverOf(kind));
    }

    // A quiet run has ended the bolt's loop for good, so that skill is learned by a fresh copy of its launcher.
    static void Learn(Kind kind) {
        Skill(kind).SetLevel(1);
        if (kind != Kind::BaseProjectile) return;
        Engine::SceneObject& copy = Engine::Instantiate(Receiver(kind).Owner(), &Hero().Owner());
        copy.SetActive(true);
        copy.GetComponent<Tessary::ActiveSkill>()->OnApplySkill(Skill(kind));
    }

    // Rewrites an artifact for the purpose, so that no test depends on the tuning of the real ones.
    static void Equip(Kind kind, Tessary::Stat effect, int value, int slot = 0) {
        auto& row = Artifacts().ArtifactInfos.at(slot);
        row.Effects = {{kind, effect, value, static_cast<float>(value)}};
        Artifacts().EquipArtifact(row.ID, slot);
    }

    static void EquipSpecial(Kind kind) { Equip(kind, Tessary::Stat::Special, 1, 2); }

    // It stands still, does no harm and outlives any test.
    static Tessary::Enemy& Dummy(Engine::Vector2 offset) {
        Tessary::Enemy& enemy = Spawn(1, offset);
        enemy.HP_Max = 10'000'000;
        enemy.SpeedMax = 0;
        enemy.BodyAttackPower = 0;
        enemy.AppearanceDuration = 0;
        return enemy;
    }

    // The live shots made from that template, oldest first.
    static std::vector<Tessary::Projectile*> Shots(const std::string& name) {
        auto shots = Engine::Scene::FindComponents<Tessary::Projectile>();
        std::erase_if(shots, [&](const auto* shot) { return shot->Owner().Name() != name || shot->IsDead(); });
        return shots;
    }
};

}  // namespace Testing
