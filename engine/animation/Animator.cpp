/*
 * Plays one clip of its set at a time. OnFrame advances the time, applies the tracks and then
 * calls the listeners of events that have come due, while triggers and clip ends go through Play.
 * Tracks and listeners can run code that starts another clip on this same animator. Play therefore
 * counts its calls, and Pose and SendDueEvents return false when the count has changed, so that
 * their callers drop the old clip at once.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fault.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace Engine {

void Animator::Describe(Description& d) {
    d.Required("Clips", m_Set);
    d.Field("Default", m_Default);
    d.Field("Speed", m_Speed);
    d.Field("RealTime", m_RealTime);
    d.Field("RestartOnEnable", m_RestartOnEnable);
    d.Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::Validate() const {
    Require(m_Default.empty() || HasTrigger(m_Default), "unknown clip '" + m_Default + "'; expected one of Clips");
    Require(m_Speed >= 0, "expected a Speed of 0 or more");
}

void Animator::OnEnable() {
    const bool first = !std::exchange(m_WasEnabled, true);
    // A trigger that arrived while disabled wins over the default clip. Without either, the old
    // clip goes on from where it stopped.
    if (m_Pending) {
        Play(std::exchange(m_Pending, nullptr));
    } else if (first || m_RestartOnEnable) {
        Play(m_Set.Find(m_Default));
    }
}

void Animator::OnFrame() {
    if (!m_Clip) return;
    const AnimationClip& clip = *m_Clip;
    const float elapsed = (m_RealTime ? Time::RealDelta() : Time::Delta()) * m_Speed * clip.speed;
    if (elapsed == 0) return;

    m_Time += elapsed;
    if (clip.loop && m_Time >= clip.length) {
        // Events between the last frame and the end of the loop go out before the time wraps. With
        // a length of 2, a time of 2.3 sends what is left, then becomes 0.3 with the event cursor
        // at the start.
        if (!SendDueEvents()) return;
        m_Time = std::fmod(m_Time, clip.length);
        m_NextEvent = 0;
    }
    // Without a next clip this passes null, which stops the animator and leaves the last pose in
    // place.
    if (Pose(elapsed) && SendDueEvents() && m_Time >= clip.length) Play(clip.next);
}

void Animator::SetTrigger(const std::string& name) {
    const AnimationClip* clip = m_Set.Find(name);
    if (!clip) return;
    if (IsActiveAndEnabled()) {
        Play(clip);
    } else {
        m_Pending = clip;
    }
}

void Animator::Play(const AnimationClip* clip) {
    ++m_PlayCount;
    m_Clip = clip;
    if (!clip) return;
    m_Time = clip->randomStart ? Random::Cosmetic().Range(0.0f, clip->length) : 0;
    // A random start skips the events before it, while one at exactly the start time still fires
    // on the next advancing frame.
    m_NextEvent =
        std::ranges::lower_bound(clip->events, m_Time, {}, &AnimationClip::Event::time) - clip->events.begin();
    Pose(m_Time);
}

bool Animator::Pose(float elapsed) {
    const unsigned play = m_PlayCount;
    for (const AnimationTrack& track : m_Clip->tracks) {
        track.Apply(m_Set.targets[track.target], m_Time, elapsed);
        if (play != m_PlayCount) return false;
    }
    return true;
}

bool Animator::SendDueEvents() {
    const unsigned play = m_PlayCount;
    while (m_NextEvent < m_Clip->events.size() && m_Clip->events[m_NextEvent].time <= m_Time) {
        // The cursor moves on before the call, so an event is not sent twice if its listener leads
        // back here.
        const Listeners<>& listeners = m_Set.listeners[m_Clip->events[m_NextEvent++].listeners];
        Guarded(TypeName(), [&] { listeners.Invoke(); });
        if (play != m_PlayCount) return false;
    }
    return true;
}

}  // namespace Engine
