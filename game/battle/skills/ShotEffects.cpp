/*
 * Times how beams, whirlwinds and bolts end, then removes them. Laser and Lightning start by
 * themselves in OnStart, while Tornado does nothing until its creator calls Init.
 */
#include "game/battle/skills/ShotEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "game/battle/actors/Projectile.h"
#include "game/battle/common/Util.h"

namespace Tessary {
namespace {

constexpr float TornadoHideSeconds = 1;

}  // namespace

void Laser::Describe(Engine::Description& d) {
    d.Field("HideStepRate", HideStepRate);
    d.Required("Projectile", Projectile);
}

Engine::Routine Laser::CoHide() {
    // Read once, so that the two waits add up to it: a life of 2 with a rate of 0.9 gives 1.8 s at
    // full width and 0.2 s of narrowing.
    const float life = Projectile->LifeTime;
    co_await Engine::Seconds(life * HideStepRate);
    const float fade = life * (1 - HideStepRate);
    Engine::Tween::Scale(Owner(), Owner().LocalScale() * Engine::Vector3(1, 0, 1), fade);
    co_await Engine::Seconds(fade);
    Engine::Destroy(&Owner());
}

void Tornado::Describe(Engine::Description& d) {
    d.Required("Animator", Animator);
    d.Required("Projectile", Projectile);
    d.Required("Duration", Duration);
    d.Field("MoveStartTime", MoveStartTime);
    d.Field("Speed_Min", Speed_Min);
    d.Field("Speed_Max", Speed_Max);
}

// Call it once for each object: Duration is scaled in place, so a second call would scale it again
// and start the routines twice. The scaling comes first because CoEnd waits for the result.
void Tornado::Init(float durationRate, bool isMove) {
    Duration *= durationRate;
    if (isMove) StartRoutine(CoMove());
    StartRoutine(CoEnd());
}

Engine::Routine Tornado::CoMove() {
    co_await Engine::Seconds(MoveStartTime);
    Projectile->Speed = Engine::Random::Range(Speed_Min, Speed_Max);
    Projectile->SetDir(Util::RandomVector(), false);
}

Engine::Routine Tornado::CoEnd() {
    co_await Engine::Seconds(Duration);
    Animator->SetTrigger("Hide");
    co_await Engine::Seconds(TornadoHideSeconds);
    Projectile->SelfDestroy();
}

void Lightning::Describe(Engine::Description& d) {
    d.Required("SpriteRenderer", SpriteRenderer);
    d.Field("Duration", Duration);
}

void Lightning::OnStart() {
    Engine::Tween::Fade(*SpriteRenderer, 0, Duration);
    Engine::DestroyAfter(&Owner(), Duration);
}

}  // namespace Tessary
