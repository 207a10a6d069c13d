#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

// The player's health. Hidden until play starts.
class HPGauge : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Gauge;
    Engine::Color Nomal{0, 1, 0, 1};
    Engine::Color Warning{1, 1, 0, 1};
    Engine::Color Danger = Engine::Color::Red;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    void UpdateGauge();
    void UpdateColor(float rate);
};

// The player's level, and the energy gathered towards the next.
class MPGauge : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Gauge;
    Engine::Handle<Engine::Text> MPText;
    Engine::Handle<Engine::Text> Level;

    void Describe(Engine::Description& d) override;
    void OnStart() override;

    void UpdateGauge();
};

}  // namespace Tessary
