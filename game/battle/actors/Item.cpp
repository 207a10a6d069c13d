/*
 * Lets an item lie on the field until the player touches it or its LifeTime runs out. On start it
 * joins ItemManager's list and sizes its pickup circle, and on destruction it leaves the list.
 * Contacts of a child collider reach the same OnTrigger through the sender.
 */
#include "game/battle/actors/Item.h"

#include "game/battle/actors/Contact.h"
#include "game/battle/actors/ItemManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/sound/PlaySoundObject.h"
#include "game/meta/progress/ResearchManager.h"

namespace Tessary {

void Item::Describe(Engine::Description& d) {
    d.Field("ItemKind", ItemKind);
    d.Field("ObtainCollider", ObtainCollider);
    d.Field("PlaySound", PlaySound);
}

void Item::OnStart() {
    ItemManager::instance()->AddItem(*this);
    if (auto* own = Owner().GetComponent<Engine::CircleCollider>(); own && ObtainCollider) ObtainCollider = own;
    // Kept so that each update scales the original radius and repeated updates do not pile up.
    if (ObtainCollider) m_fOriRadius = ObtainCollider->Radius();
    UpdateExplorationRate();
    Engine::DestroyAfter(&Owner(), LifeTime);
}

void Item::OnTrigger(Engine::Collider& other) {
    Player* player = ActorOf<Player>(other);
    // A collider without a Player of its own still counts as a touch by the current player.
    if (!player) player = PlayManager::instance()->CurrentPlayer();
    // Several colliders can touch in one step, and the item is there until the step ends.
    if (!player || Owner().IsDoomed()) return;
    player->ObtainItem(*this);
    if (PlaySound) PlaySound->Play();
    Engine::Destroy(&Owner());
}

void Item::OnDestroy() {
    // The manager may already be gone when the scene is torn down.
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(*this);
}

void Item::UpdateExplorationRate() {
    if (!ObtainCollider) return;
    const float rate = BattleInfoManager::GetExplorationRate_Passive() + ResearchManager::instance()->GetExploration();
    ObtainCollider->SetRadius(m_fOriRadius * rate);
}

void TriggerSender_Item::Describe(Engine::Description& d) {
    d.Field("Root", Root);
}

void TriggerSender_Item::OnTrigger(Engine::Collider& other) {
    if (Root) Root->OnTrigger(other);
}

}  // namespace Tessary
