/*
 * Small independent components for effects and scenery: spinning, timed removal, scaling, shader
 * time, placement and message sending. Each reads its settings from scene data through Describe
 * and then acts from engine callbacks or from handlers that scene data can name.
 */
#include "game/battle/effects/Decorations.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Trail.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace Tessary {

void Rotater::Describe(Engine::Description& d) {
    d.Field("RotateSpeed", RotateSpeed);
    d.Field("RandomStartAngle", RandomStartAngle);
}

void Rotater::OnStart() {
    if (!RandomStartAngle) return;
    const Engine::Vector3 angles = Owner().LocalEulerAngles();
    // Only the z angle is replaced; the tilt set in the scene stays.
    Owner().SetLocalEulerAngles({angles.x, angles.y, Engine::Random::Range(0.0f, 360.0f)});
}

void Rotater::OnPhysicsStep() {
    // Degrees per second times the step length: at 90 and a step of 0.02 s, the object turns 1.8
    // degrees a step.
    Owner().Turn(RotateSpeed * Engine::Time::StepLength);
}

void SelfDestroy::Describe(Engine::Description& d) {
    d.Field("LifeTime", LifeTime);
}

Engine::Routine SelfDestroy::CoDestroy() {
    co_await Engine::Seconds(LifeTime);
    // Removes the whole object, not just this component.
    Engine::Destroy(&Owner());
}

void CompParticleScaler::Describe(Engine::Description& d) {
    d.Field("fScale", fScale);
    d.Handler("ApplyScale", &CompParticleScaler::ApplyScale);
}

void CompParticleScaler::Validate() const {
    Engine::Require(fScale > 0, "expected an fScale above 0");
}

void CompParticleScaler::OnCreate() {
    m_Particles = Owner().GetComponentInChildren<Engine::ParticleSystem>();
    m_Trail = Owner().GetComponentInChildren<Engine::Trail>();
}

// Takes back the previous scale before applying the new one, because ScaleBy multiplies what is
// already there. Going from 2 to 3 applies 0.5 and then 3; without the first step the result would
// be 6. An unchanged scale returns early, so the particles are not restarted for nothing.
void CompParticleScaler::ApplyScale() {
    // A scale of 0 could never be undone.
    if (!m_Particles || fScale == m_fCurScale || fScale == 0) return;
    ScaleBy(m_fPreSacle);
    m_fCurScale = fScale;
    m_fPreSacle = 1 / fScale;
    ScaleBy(fScale);
    // Restarts the system, so that it plays from the beginning at the new scale.
    m_Particles->Stop();
    m_Particles->Play();
}

void CompParticleScaler::ScaleBy(float factor) {
    m_Particles->Scale(factor);
    if (m_Trail) m_Trail->Width *= factor;
}

void Shader_UnscaledTimeUpdater::Describe(Engine::Description& d) {
    d.Field("TimeRate", TimeRate);
}

void Shader_UnscaledTimeUpdater::OnFrame() {
    auto* image = Owner().GetComponent<Engine::Image>();
    // Uses real time, which runs on while the game is paused or slowed.
    if (image && image->GetMaterial()) image->GetMaterial()->SetFloat("_Timer", Engine::Time::RealNow() * TimeRate);
}

void RatePostion::Describe(Engine::Description& d) {
    d.Field("RateY", RateY);
}

void RatePostion::OnFrame() {
    if (!Owner().Parent()) return;
    auto& own = Engine::RectTransform::Of(Owner());
    const float parentHeight = Engine::RectTransform::Of(*Owner().Parent()).Size().y;
    // With a parent 800 high, a RateY of 0.5 gives y = 200, and 1 or -1 gives half the height
    // either way. Doing this every frame keeps the place when the parent is resized.
    own.SetAnchoredPosition({own.AnchoredPosition().x, parentHeight * 0.5f * RateY});
}

void MessageSender::Describe(Engine::Description& d) {
    d.Field("Message", Message);
    d.Field("TargetObj", TargetObj);
    d.Handler("Send", &MessageSender::Send);
}

void MessageSender::Send() {
    if (TargetObj && !Message.empty()) TargetObj->SendMessage(Message);
}

void AnimationEvent_Dummy::Describe(Engine::Description& d) {
    // Registering the empty handler gives events named Send a receiver.
    d.Handler("Send", &AnimationEvent_Dummy::Send);
}

}  // namespace Tessary
