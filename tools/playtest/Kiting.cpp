/*
 * Picks a walking direction by scoring standing still and 16 evenly spread headings, and taking
 * the cheapest. Look gathers what the camera shows into a View measured from the player; DangerOf
 * and LureOf then judge each heading against that one snapshot. Danger adds to the cost, lure
 * takes away from it, and small charges for walking and turning settle close calls. Nothing is
 * kept between calls, so the caller passes in the current heading.
 */
#include "tools/playtest/Kiting.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/actors/Projectile_Enemy.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Playtest {
namespace {

using Engine::Vector2;

constexpr int Headings = 16;
constexpr float LookAheads[] = {0.2f, 0.45f, 0.8f};  // seconds
// The room that the bot likes to keep between its own rim and a threat's.
constexpr float ComfortableGap = 0.9f;
constexpr float CostOfWalking = 0.03f;
constexpr float CostOfTurning = 0.02f;

// Positions are measured from the player.
struct Threat {
    Vector2 position;
    Vector2 velocity;
    float reach;  // the distance between centres at which it hits
};

struct Prize {
    Vector2 position;
    float worth;
};

struct View {
    std::vector<Threat> threats;
    std::vector<Prize> prizes;
    float speed;
};

// Goes by the object's position alone, so a large enemy whose centre is past the edge does not
// count yet.
bool IsOnScreen(const Engine::SceneObject& object) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    return camera.PixelRect().Contains(camera.WorldToScreen(object.Position()));
}

float RadiusOf(const Engine::SceneObject& object) {
    const auto* circle = object.GetComponent<Engine::CircleCollider>();
    // Without a circle the object counts as a point.
    return circle ? circle->Radius() * object.WorldScale().x : 0;
}

float WorthOf(const Tessary::Item& item) {
    const auto& run = *Tessary::BattleInfoManager::instance();
    switch (item.ItemKind) {
        case Tessary::Item::Kind::MP_Blue: return 0.5f;
        // Worth nothing at full health and 2 at none.
        case Tessary::Item::Kind::Heart: return 2 * (1 - run.HP / run.HP_Max);
        default: return 1;
    }
}

View Look(const Tessary::Player& player) {
    View view{.speed = player.SpeedMax};
    const auto addThreat = [&](const Engine::SceneObject& object, Vector2 velocity) {
        if (!IsOnScreen(object)) return;
        view.threats.push_back(
            {object.Position() - player.Position(), velocity, RadiusOf(object) + RadiusOf(player.Owner())});
    };
    for (const Tessary::Enemy* enemy : Tessary::EnemyManager::instance()->List_Enemy()) {
        const bool harmless = enemy->IsDead() && enemy->DeathType == Tessary::Enemy::Death_Type::Normal;
        if (!harmless) addThreat(enemy->Owner(), enemy->Owner().GetComponent<Engine::Rigidbody>()->Velocity());
    }
    const Engine::SceneObject& shots = *Tessary::RootTransformManager::instance()->Root_EnemyProjectile;
    for (const auto* shot : shots.GetComponentsInChildren<Tessary::Projectile_Enemy>()) {
        addThreat(shot->Owner(), shot->Velocity());
    }
    for (const Tessary::Item* item : Tessary::ItemManager::instance()->Items()) {
        if (IsOnScreen(item->Owner()))
            view.prizes.push_back({item->Owner().Position() - player.Position(), WorthOf(*item)});
    }
    return view;
}

float DangerOf(const View& view, Vector2 heading) {
    float danger = 0;
    for (const float seconds : LookAheads) {
        for (const Threat& threat : view.threats) {
            // Where the threat will be, seen from the player, if both keep their course: one at
            // rest 3 units ahead, approached at speed 2, is 2.1 units away after 0.45 s.
            const Vector2 offset = threat.position + (threat.velocity - heading * view.speed) * seconds;
            // This is 0 at a gap of 0.9 or more, 1 at touching and above 1 on overlap, so deeper
            // hits cost more still. Cubed, half that gap gives 0.125, and the weight falls from 1
            // at 0.2 s to 0.25 at 0.8 s.
            const float closeness = std::max(1 - (glm::length(offset) - threat.reach) / ComfortableGap, 0.0f);
            danger += closeness * closeness * closeness * LookAheads[0] / seconds;
        }
    }
    return danger;
}

float LureOf(const View& view, Vector2 heading) {
    float lure = 0;
    for (const Prize& prize : view.prizes) {
        const float toward = glm::dot(heading, Engine::Normalized(prize.position));
        // Only the best prize counts, and walking away from one gives 0, as lure starts there and
        // only rises. A prize worth 1 that lies 2 units dead ahead gives 1 / (1 + 1) = 0.5.
        lure = std::max(lure, toward * prize.worth / (1 + glm::length(prize.position) / 2));
    }
    return lure;
}

}  // namespace

Vector2 ChooseHeading(Vector2 current) {
    const Tessary::Player* player = Tessary::PlayManager::instance()->CurrentPlayer();
    if (!player) return Vector2(0);
    const View view = Look(*player);

    // Standing comes first, and a later heading must be strictly cheaper to replace it.
    std::vector<Vector2> headings{Vector2(0)};
    for (int i = 0; i < Headings; ++i)
        headings.push_back(Engine::DirectionOf(360.0f * static_cast<float>(i) / Headings));
    Vector2 best(0);
    float lowest = std::numeric_limits<float>::max();
    for (const Vector2 heading : headings) {
        // With nothing in view, a player walking along a heading of length 1 stops: standing costs
        // 0.02 for the change, walking on costs 0.03.
        const float cost = DangerOf(view, heading) - LureOf(view, heading) + CostOfWalking * glm::length(heading) +
                           CostOfTurning * glm::distance(heading, current);
        // The exchange stores the new minimum but hands back the old one, which is what the cost
        // is compared with.
        if (cost < std::exchange(lowest, std::min(lowest, cost))) best = heading;
    }
    return best;
}

}  // namespace Playtest
