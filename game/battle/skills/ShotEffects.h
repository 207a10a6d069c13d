#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

// What rides on the templates of beams, whirlwinds and bolts.
namespace Tessary {

class Projectile;

// Narrows a beam to nothing at the end of its life.
class Laser : public Engine::Component {
public:
    float HideStepRate = 0.9f;  // the share of its life before that begins
    Engine::Handle<Tessary::Projectile> Projectile;

    void Describe(Engine::Description& d) override;
    void OnStart() override { StartRoutine(CoHide()); }

private:
    Engine::Routine CoHide();
};

// Lets a whirlwind wander off and die down.
class Tornado : public Engine::Component {
public:
    Engine::Handle<Engine::Animator> Animator;
    Engine::Handle<Tessary::Projectile> Projectile;
    float Duration = 0;
    float MoveStartTime = 1;
    float Speed_Min = 1;
    float Speed_Max = 10;

    void Describe(Engine::Description& d) override;

    void Init(float durationRate, bool isMove);

private:
    Engine::Routine CoMove();
    Engine::Routine CoEnd();
};

// Fades a bolt's sprite and removes it.
class Lightning : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> SpriteRenderer;
    float Duration = 0.5f;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

}  // namespace Tessary
