#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Zentri {

// Holds its object's animator back for a random delay, so that copies of one template move out of step.
class RandomAniPlayer : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;
    void OnStart() override;

    void ActivateAnimation();
    Engine::Routine CoDelayPlay(float argDelay);

private:
    float m_delayMin = 0;
    float m_delayMax = 0;
    bool m_unscaledTime = false;
    Engine::Handle<Engine::Animator> m_animator;
};

}  // namespace Zentri
