#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CircleCollider;
}

namespace Tessary {

class PlaySoundObject;

// Something that lies on the field for a while, for the player to touch.
class Item : public Engine::Component {
public:
    enum class Kind { MP_Blue = 1, MP_Yellow, MP_Red, Heart, Artifact };

    static constexpr float LifeTime = 20;

    Kind ItemKind = Kind::MP_Blue;
    Engine::Handle<Engine::CircleCollider> ObtainCollider;
    Engine::Handle<PlaySoundObject> PlaySound;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnTrigger(Engine::Collider& other) override;
    void OnDestroy() override;

    void UpdateExplorationRate();

private:
    float m_fOriRadius = 0;
};

// Passes the contacts of a child collider to its item.
class TriggerSender_Item : public Engine::Component {
public:
    Engine::Handle<Item> Root;

    void Describe(Engine::Description& d) override;
    void OnTrigger(Engine::Collider& other) override;
};

}  // namespace Tessary
