#pragma once

#include "engine/scene/Component.h"

namespace Tessary {

// Lets presses fall through the CanvasGroup on its object for a moment each time it appears, so that a touch meant
// for the stick does not answer a window that has just opened under the thumb.
class PressGuard : public Engine::Component {
public:
    float Duration = 0.35f;  // real time

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnEnable() override { StartRoutine(CoGuard()); }

private:
    Engine::Routine CoGuard();
};

}  // namespace Tessary
