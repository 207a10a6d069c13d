#pragma once

#include "engine/scene/Component.h"

namespace Tessary {

// Holds the camera on its object to one shape, with bars where the screen has another.
class UIWorldSpaceCameraScaler : public Engine::Component {
public:
    float defaultWidth = 1280;
    float defaultHeight = 720;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override { FollowScreen(); }
    void OnLateFrame() override { FollowScreen(); }

    void Refresh();

private:
    void FollowScreen();

    float cachedWidth = 0;
    float cachedHeight = 0;
};

}  // namespace Tessary
