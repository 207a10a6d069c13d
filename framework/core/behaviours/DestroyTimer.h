#pragma once

#include "engine/scene/Component.h"

namespace Zentri {

// Destroys its object, or switches it off, some game time after each OnEnable.
class DestroyTimer : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    float m_fTime = 1;
    bool m_bDisable = false;
    float m_fDestroyTime = 0;
};

}  // namespace Zentri
