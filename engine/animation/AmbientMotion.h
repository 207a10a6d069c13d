#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

// Spins, bobs and pulses its object for ever, about the placement that the object had when it was created.
class AmbientMotion final : public Component {
public:
    void Describe(Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    // In degrees a second, written as an object's rotation is.
    struct Rate {
        Vector3 degrees{0};
    };
    friend struct Codec<Rate>;

    void Pose();

    Rate m_Spin;
    Vector3 m_Bob{0};
    float m_Pulse = 0;
    float m_Period = 1;
    bool m_RealTime = false;
    bool m_RandomStart = true;

    Transform m_Rest;
    double m_Time = 0;
};

}  // namespace Engine
