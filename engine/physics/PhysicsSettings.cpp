/*
 * Reads which layers meet and applies that while the component is enabled.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/physics/Physics.h"

namespace Engine {

void Codec<LayerMatrix>::Read(const Data& data, LayerMatrix& value, SceneObject*) {
    // Cleared first, so that only the named pairs meet.
    value.rows.fill({0});
    for (const Data& entry : data.Entries()) {
        const int layer = Layers::Read(entry.Key(), entry);
        for (const Data& name : entry.Items()) {
            const int other = Layers::Read(name);
            value.rows[layer].bits |= 1u << other;
            // Keeps the matrix symmetric: naming 2 under 1 sets bit 2 in row 1 and bit 1 in row 2.
            value.rows[other].bits |= 1u << layer;
        }
    }
}

void PhysicsSettings::Describe(Description& d) {
    d.Required("Meets", m_Meets);
}

void PhysicsSettings::OnEnable() {
    Physics::SetLayerMatrix(m_Meets);
}

void PhysicsSettings::OnDisable() {
    Physics::SetLayerMatrix({});
}

}  // namespace Engine
