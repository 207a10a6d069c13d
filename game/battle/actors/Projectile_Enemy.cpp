/*
 * Flies an enemy's shot until its life is over or it touches a living player.
 */
#include "game/battle/actors/Projectile_Enemy.h"

#include "game/battle/actors/Contact.h"
#include "game/battle/actors/Player.h"

namespace Tessary {

void Projectile_Enemy::OnPhysicsStep() {
    // Unlike in Projectile, no LifeTime is long enough to count as endless.
    if (IsLifeOver()) SelfDestroy();
    Fly();
}

void Projectile_Enemy::OnTrigger(Engine::Collider& other) {
    Player* player = IsDead() ? nullptr : ActorOf<Player>(other);
    if (!player || player->IsDead()) return;
    ShowHit(player->Position());
    player->OnAttacked(*this);
    SelfDestroy();
}

void Projectile_Enemy::SelfDestroy() {
    if (End()) Engine::Destroy(&Owner());
}

}  // namespace Tessary
