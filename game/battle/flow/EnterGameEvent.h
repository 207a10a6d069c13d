#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"

namespace Tessary {

// Tells scene data that a run has been entered, while its object is active. By then the stage is set up and the step
// has changed, so a stage's ground hears it for its own stage alone, and music started here outlasts the step's reset.
class EnterGameEvent : public Engine::Component {
public:
    Engine::Listeners<> onEnterGame;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
};

}  // namespace Tessary
