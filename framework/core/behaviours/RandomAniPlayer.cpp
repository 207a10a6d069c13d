/*
 * Switches the object's animator off at start, then lets a routine switch it on after a delay
 * drawn once between the two described bounds.
 */
#include "framework/core/behaviours/RandomAniPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace Zentri {

void RandomAniPlayer::Describe(Engine::Description& d) {
    d.Field("m_delayMin", m_delayMin);
    d.Field("m_delayMax", m_delayMax);
    d.Field("m_unscaledTime", m_unscaledTime);
}

void RandomAniPlayer::OnStart() {
    m_animator = Owner().GetComponent<Engine::Animator>();
    if (m_animator) m_animator->SetEnabled(false);
    StartRoutine(CoDelayPlay(Engine::Random::Cosmetic().Range(m_delayMin, m_delayMax)));
}

void RandomAniPlayer::ActivateAnimation() {
    // An object without an animator still runs the routine, so the handle is tested here too.
    if (m_animator) m_animator->SetEnabled(true);
}

Engine::Routine RandomAniPlayer::CoDelayPlay(float argDelay) {
    // The flag chooses the clock that the wait runs on.
    if (m_unscaledTime) {
        co_await Engine::RealSeconds(argDelay);
    } else {
        co_await Engine::Seconds(argDelay);
    }
    ActivateAnimation();
}

}  // namespace Zentri
