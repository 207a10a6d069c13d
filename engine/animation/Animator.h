#pragma once

#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays one keyframed clip at a time on its object and that object's descendants; docs/motion.md has the notation.
class Animator final : public Component {
public:
    void Describe(Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnFrame() override;

    // Starts the clip of that name, whose first pose applies at once. An animator that is switched off starts it when
    // it is switched on. An unknown name is ignored.
    void SetTrigger(const std::string& name);
    bool HasTrigger(std::string_view name) const { return m_Set.Find(name) != nullptr; }
    // Empty when none is playing.
    std::string_view CurrentClip() const { return m_Clip ? m_Clip->name : std::string_view(); }

    float Speed() const { return m_Speed; }
    // A negative speed counts as 0.

private:
    void Play(const AnimationClip* clip);
    // Both tell whether the clip still plays, since what they call may start another.
    bool Pose(float elapsed);
    bool SendDueEvents();

    const AnimationClip* m_Clip = nullptr;
    float m_Time = 0;
    float m_Speed = 1;
    bool m_RealTime = false;
    bool m_RestartOnEnable = true;
    bool m_WasEnabled = false;
    unsigned m_PlayCount = 0;
    std::size_t m_NextEvent = 0;
    AnimationSet m_Set;
    const AnimationClip* m_Pending = nullptr;
    std::string m_Default;
};

}  // namespace Engine
