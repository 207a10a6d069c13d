#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tessary {

// Holds the screen at the start until the account has loaded, and then opens the lobby.
class Logo : public Engine::Component {
public:
    Engine::Handle<Engine::Image> LogoBG;
    Engine::Handle<Engine::Image> LogoImgae;
    float StartDelay = 0.3f;
    float FadeInDuration = 0.5f;
    float Duration = 0.5f;
    float FadeOutDuration_Step_1 = 0.3f;
    float FadeOutDuration_Step_2 = 0.3f;  // the pause after the fade

    void Describe(Engine::Description& d) override;
    void OnStart() override { StartRoutine(CoLogo()); }

private:
    Engine::Routine CoLogo();
};

}  // namespace Tessary
