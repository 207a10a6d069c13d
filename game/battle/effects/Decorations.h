#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Trail;
}  // namespace Engine

// Small behaviours that scene data puts on effects and scenery.
namespace Tessary {

class Rotater : public Engine::Component {
public:
    float RotateSpeed = 1;  // degrees a second, about the object's own z axis
    bool RandomStartAngle = false;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnPhysicsStep() override;
};

class SelfDestroy : public Engine::Component {
public:
    float LifeTime = 1;

    void Describe(Engine::Description& d) override;
    void OnStart() override { StartRoutine(CoDestroy()); }

private:
    Engine::Routine CoDestroy();
};

// Scales the particles and the trail on its object or below it.
class CompParticleScaler : public Engine::Component {
public:
    float fScale = 1;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnStart() override { ApplyScale(); }

    void ApplyScale();

private:
    void ScaleBy(float factor);

    float m_fCurScale = 1;
    float m_fPreSacle = 1;  // undoes m_fCurScale
    Engine::Handle<Engine::ParticleSystem> m_Particles;
    Engine::Handle<Engine::Trail> m_Trail;
};

// Keeps the shader of the image on its object moving while game time stands still.
class Shader_UnscaledTimeUpdater : public Engine::Component {
public:
    float TimeRate = 1;

    void Describe(Engine::Description& d) override;
    void OnFrame() override;
};

// Holds its rectangle at a share of half its parent's height.
class RatePostion : public Engine::Component {
public:
    float RateY = 0;

    void Describe(Engine::Description& d) override;
    void OnFrame() override;
};

class MessageSender : public Engine::Component {
public:
    std::string Message;
    Engine::Handle<Engine::SceneObject> TargetObj;

    void Describe(Engine::Description& d) override;

    void Send();
};

// Receives the animation events that nothing else wants.
class AnimationEvent_Dummy : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;

    void Send() {}
};

}  // namespace Tessary
