#include "engine/render/MeshShader.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Random.h"

namespace Engine {
namespace {

// Faces are flat, so all lighting is done for each vertex, which a software renderer finds far cheaper. The light is
// fixed to the camera, at its upper left; a face that looks straight at the camera shows its own colour.
const std::string VertexSource = R"(
    uniform mat4 projection;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec4 color;
    layout(location = 3) in mat3x4 rows;
    layout(location = 6) in vec4 tint;
    layout(location = 7) in vec4 look;  // opacity, coverage, glow, level
    flat out lowp vec4 shade;
    #ifdef DISSOLVE
    out vec2 place;
    flat out float level;
    #endif

    const vec3 Light = vec3(-0.45, 0.6, -0.66);
    const vec3 Shadowed = vec3(0.33, 0.35, 0.47);
    const vec3 Lit = vec3(1.21, 1.19, 1.14);

    void main() {
        mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                              cross(rows[0].xyz, rows[1].xyz));
        vec3 facing = normalize(normal * cofactors);
        if (dot(cofactors[0], rows[0].xyz) < 0.0) facing = -facing;
        vec3 light = mix(Shadowed, Lit, max(dot(facing, Light) * 0.7 + 0.3, 0.0));
        vec3 paint = color.rgb * tint.a + tint.rgb * max(color.r, max(color.g, color.b));
        shade = vec4(paint * mix(light, vec3(1.0), max(color.a, look.z)) * look.x, look.y);
        gl_Position = projection * vec4(vec4(position, 1.0) * rows, 1.0);
        #ifdef DISSOLVE
        place = position.xy + position.z * 0.6;
        level = look.w;
        #endif
    })";

GpuProgram s_Plain(VertexSource, R"(
    flat in lowp vec4 shade;
    out lowp vec4 pixel;
    void main() { pixel = shade; })");

GpuProgram s_Dissolving("#define DISSOLVE\n" + VertexSource, R"(
    uniform lowp sampler2D noise;
    flat in lowp vec4 shade;
    in vec2 place;
    flat in float level;
    out lowp vec4 pixel;

    const float EdgeWidth = 0.14;
    const vec3 EdgeColor = vec3(1.6, 0.85, 0.3);

    void main() {
        float left = (texture(noise, place).r + EdgeWidth) - level * (1.001 + EdgeWidth);
        if (left < 0.0) discard;
        pixel = vec4(mix(EdgeColor * shade.a, shade.rgb, min(left / EdgeWidth, 1.0)), shade.a);
    })");

// A few random texels, which filtering turns into blots.
Bitmap MakeNoise() {
    RandomStream random(7);
    Bitmap noise(8, 8);
    for (int y = 0; y < noise.Height(); ++y) {
        for (int x = 0; x < noise.Width(); ++x) noise.At(x, y) = Pixel::From({random.Value(), 0, 0});
    }
    return noise;
}

}  // namespace

// The grey in a tint multiplies, so white changes nothing and black darkens. Its hue replaces the mesh's own, a little
// paled: multiplying an orange enemy by blue would leave nothing to see.
MeshInstance::MeshInstance(const Matrix& placement, const Material& material) {
    constexpr float Paling = 0.25f;
    for (int row = 0; row < 3; ++row) {
        rows[row] = {placement[0][row], placement[1][row], placement[2][row], placement[3][row]};
    }

    const Color& tint = material.color;
    kept = std::min({tint.r, tint.g, tint.b});
    const Vector3 hue = Vector3(tint.r, tint.g, tint.b) - kept;
    added = Lerp(hue, Vector3(std::max({hue.r, hue.g, hue.b})), Paling);
    opacity = Clamp01(tint.a);
    if (material.shader == Shader::SeeThrough) {
        added = Lerp(added, Vector3(0.8f, 1.5f, 1.9f), 0.5f);
        kept *= 0.5f;
        opacity *= MeshShader::SeeThroughOpacity;
    }
    coverage = material.shader == Shader::Additive ? 0 : opacity;
    glow = material.shader == Shader::Additive || material.shader == Shader::Unlit ? 1 : 0;
    level = material.shader == Shader::Dissolve ? material.GetFloat("_Level") : 0;
}

const Texture* MeshShader::NoiseFor(const Material& material) {
    if (material.shader != Shader::Dissolve) return nullptr;
    static const Texture standard(MakeNoise(), Texture::Wrap::Repeat);
    const Texture* given = material.GetTexture("_NoiseTex");
    return given ? given : &standard;
}

void MeshShader::Use(bool dissolving, const Matrix& projection) {
    GpuProgram& program = dissolving ? s_Dissolving : s_Plain;
    program.Use();
    program.Set("projection", projection);
}

}  // namespace Engine
