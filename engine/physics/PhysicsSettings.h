#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

// Which layers meet which; at first, all of them. It is written as a map from a layer to those that it meets, with
// each pair named once, either way round.
struct LayerMatrix {
    std::array<LayerMask, Layers::Count> rows;

    bool Meet(int layer, int other) const { return rows[layer].Contains(other); }
};

template <>
struct Codec<LayerMatrix> {
    static void Read(const Data& data, LayerMatrix& value, SceneObject* owner);
};

// Holds the scene's layer matrix, which is in force while the component is enabled.
class PhysicsSettings final : public Component {
public:
    void Describe(Description& d) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerMatrix m_Meets;
};

}  // namespace Engine
