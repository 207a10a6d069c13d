#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tessary {

// Scatters scenery around its object.
class BGObjectCreator : public Engine::Component {
public:
    std::vector<Engine::Template> Templates;
    float Range_X = 0;
    float Range_Y = 0;
    float PosZ = 0;
    int Count_Max = 50;
    int Count_Min = 30;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnStart() override;
};

// Markers of a piece of scenery and of a panel's decoration.
class BG_Object : public Engine::Component {};
class BG_Root : public Engine::Component {};

}  // namespace Tessary
