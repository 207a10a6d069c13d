#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessary {

// A text that counts from one number to another, in game time.
class InterpolaterNumber : public Engine::Component {
public:
    Engine::Handle<Engine::Text> TargetText;  // this object's own when unset
    bool AutoPlay = false;
    float Duration = 1;
    float From = 0;
    float To = 100;
    std::string Format;  // with {0} for the number

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Play();
    // Counts on from the number that is shown.
    void Play(float to) { Play(m_fValue, to); }
    void Play(float from, float to);
    void Play(float from, float to, float duration);

    void SetValue(float value);
    void AddValue(float value);
    void Reset();

private:
    void Show(float value);

    float m_fStartTime = 0;
    float m_fEndTime = 0;
    bool m_bPlay = false;
    float m_fValue = 0;
};

// Shows the account's points, and counts to each new total.
class PointText : public Engine::Component {
public:
    Engine::Handle<InterpolaterNumber> InterpolaterText;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

}  // namespace Tessary
