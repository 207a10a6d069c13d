#pragma once

#include "engine/render/Material.h"

namespace Engine {

// One drawn copy of a mesh, as the shader reads it.
struct MeshInstance {
    MeshInstance(const Matrix& placement, const Material& material);

    Vector4 rows[3];
    // A face's colour becomes `kept` of itself, and `added` times its brightness.
    Vector3 added;
    float kept;
    float opacity;
    float coverage;  // how much of the background it hides
    float glow;
    float level;
};

// How meshes are lit, tinted and dissolved.
class MeshShader {
public:
    static constexpr float SeeThroughOpacity = 0.45f;

    // Null unless the material dissolves.
    static const Texture* NoiseFor(const Material& material);
    // To dissolve, bind the noise first.
    static void Use(bool dissolving, const Matrix& projection);
};

}  // namespace Engine
