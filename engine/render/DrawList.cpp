/*
 * Gathers what one view shows as items, then sorts them and draws neighbours that share a batch
 * together. Renderers add meshes through AddMesh, or open an item with BeginQuads and fill it
 * through AddQuad; Submit comes last. Positions are in view space, where z is the distance in
 * front of the camera. An item holds only an index into the shared instances or vertices, so
 * sorting never moves those.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Sees and the projection share both distances, so that culling and clipping agree.
constexpr float NearDistance = 0.3f;
constexpr float FarDistance = 200;
// Below every other sorting order, so solid meshes are drawn before anything that blends over
// them.
constexpr int SolidOrder = std::numeric_limits<int>::min();
constexpr int LargestPicture = 512;

GpuProgram s_QuadProgram(R"(
    uniform mat4 projection;
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec2 uv;
    layout(location = 2) in vec4 color;
    out vec2 place;
    out lowp vec4 tint;
    void main() {
        place = uv;
        tint = color;
        gl_Position = projection * vec4(position, 1.0);
    })",
                         R"(
    uniform lowp sampler2D picture;
    in vec2 place;
    in lowp vec4 tint;
    out lowp vec4 pixel;
    void main() { pixel = texture(picture, place) * tint; })");

using enum GpuGeometry::Attribute;
// The order of these attributes has to match the shader's locations and the layout of Vertex.
GpuGeometry s_Quads({Float3, Float2, Bytes4});

// A positive sorting order puts a renderer on top of what is already drawn, however near that is.
Gpu::Depth DepthFor(const Renderer& renderer) {
    return renderer.SortingOrder > 0 ? Gpu::Depth::Off : Gpu::Depth::Test;
}

bool HidesWhatIsBehind(const Material& material) {
    return material.color.a >= 1 && material.shader != Shader::SeeThrough && material.shader != Shader::Additive;
}

}  // namespace

DrawList::DrawList(const Matrix& worldToView, float fieldOfView, Vector2 size)
    : m_WorldToView(worldToView),
      m_Slope(std::tan(fieldOfView * DegreesToRadians / 2) * Vector2(size.x / size.y, 1)),
      m_PixelHeight(size.y) {}

Matrix DrawList::Placement(const SceneObject& object) const {
    return m_WorldToView * object.DrawnMatrix();
}

// A number that is not finite fails these comparisons, so it never reaches the sort.
bool DrawList::Sees(const Vector3& center, float radius) const {
    // Compares the sphere with the two side planes of an axis at once, thanks to the absolute
    // value. The root turns the offset along the axis into a distance from the slanted plane: with
    // a slope of 1 and a radius of 1 at z 10, a centre at x 11.4 is still seen and one at 11.5 is
    // not.
    const auto within = [&](int axis) {
        return std::abs(center[axis]) - center.z * m_Slope[axis] <
               radius * std::sqrt(1 + m_Slope[axis] * m_Slope[axis]);
    };
    return radius > 0 && center.z + radius > NearDistance && center.z - radius < FarDistance && within(0) && within(1);
}

float DrawList::Pixels(float length, float distance) const {
    // The lower limit keeps a distance of zero or less from dividing by zero or giving a negative
    // size.
    return length * m_PixelHeight / (2 * m_Slope.y * std::max(distance, NearDistance));
}

// Things in the world change size all the time, so they take only every power of two.
TextureRegion DrawList::Picture(const Sprite& sprite, float length, float distance) const {
    // A length of 93.5 pixels becomes 93 and then 128. The upper limit is itself a power of two,
    // so rounding up cannot pass it.
    const int pixels = std::clamp(Truncate(Pixels(length, distance)), 16, LargestPicture);
    return sprite.Region(static_cast<float>(std::bit_ceil(static_cast<unsigned>(pixels))));
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix& placement) {
    const Material& material = renderer.GetMaterial();
    // The radius grows by the largest scale, so a stretched mesh is never culled too early.
    if (material.color.a <= 0 || !Sees(placement[3], mesh.Radius() * LargestScale(placement))) return;

    const bool solid = HidesWhatIsBehind(material);
    // A negative determinant, as from a scale of -1 on one axis, reverses the winding of the
    // triangles.
    const bool mirrored = glm::dot(glm::cross(Vector3(placement[0]), Vector3(placement[1])), Vector3(placement[2])) < 0;
    Batch batch{&mesh, MeshShader::NoiseFor(material), solid ? Gpu::Blend::Off : Gpu::Blend::Alpha, DepthFor(renderer),
                mirrored ? Gpu::Faces::CounterClockwise : Gpu::Faces::Clockwise};
    // A fading mesh still hides its own far parts.
    if (solid || (batch.depth == Gpu::Depth::Test && material.shader != Shader::Additive)) {
        // Solid meshes get this even with a positive SortingOrder, which their sort key ignores as
        // well.
        batch.depth = Gpu::Depth::TestAndWrite;
    }
    // Solid meshes go front to back, so that hidden pixels are not shaded.
    m_Items.push_back({batch, solid ? SolidOrder : renderer.SortingOrder, solid ? placement[3].z : -placement[3].z,
                       renderer.InstanceID(), m_Instances.size(), 1});
    // Has to follow the item, which took the size before this as its index.
    m_Instances.emplace_back(placement, material);
}

// Later AddQuad calls extend this item, so nothing else may be added until its quads are complete.
// The material is kept by pointer for Shade.
void DrawList::BeginQuads(const Renderer& renderer, const Texture& texture, float distance) {
    m_QuadMaterial = &renderer.GetMaterial();
    // Not blending the ground saves a good part of a frame on a software renderer.
    const bool opaque = texture.IsOpaque() && HidesWhatIsBehind(*m_QuadMaterial);
    const Batch batch{nullptr, &texture, opaque ? Gpu::Blend::Off : Gpu::Blend::Alpha, DepthFor(renderer)};
    // NaN has no place in an ordering and would break the sort. Negated distances put the farthest
    // first: -9 comes before -5.
    m_Items.push_back({batch, renderer.SortingOrder, std::isnan(distance) ? 0 : -distance, renderer.InstanceID(),
                       m_Vertices.size(), 0});
}

Pixel DrawList::Shade(const Color& color) const {
    Color tinted = color * m_QuadMaterial->color;
    if (m_QuadMaterial->shader == Shader::SeeThrough) tinted.a *= MeshShader::SeeThroughOpacity;
    Pixel pixel = Pixel::From(tinted);
    // Comes after the colour was multiplied by its alpha, so a fainter colour still adds less
    // light: red at half alpha becomes 128, 0, 0 with alpha 0.
    if (m_QuadMaterial->shader == Shader::Additive) pixel.a = 0;
    return pixel;
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    Item& item = m_Items.back();
    // One translucent quad makes the whole item blend, since an item is drawn in a single state.
    // Opposite corners are enough to notice a fade from side to side or from bottom to top.
    if (corners[0].color.a < 255 || corners[2].color.a < 255) item.batch.blend = Gpu::Blend::Alpha;
    item.count += corners.size();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuad(const Vector3& lowerLeft, const Vector3& right, const Vector3& up, const Rect& uv, Pixel color) {
    // Adds neither colour nor cover. An alpha of 0 alone is not enough to skip a quad, since
    // additive ones have it.
    if (color == Pixel{}) return;
    AddQuad({{{lowerLeft, uv.Min(), color},
              {lowerLeft + right, {uv.Max().x, uv.y}, color},
              {lowerLeft + right + up, uv.Max(), color},
              {lowerLeft + up, {uv.x, uv.Max().y}, color}}});
}

void DrawList::Submit() {
    // Drops items that were begun but received no quads.
    std::erase_if(m_Items, [](const Item& item) { return item.count == 0; });
    // The batch counts before the distance, so distance orders only items of the same order and
    // batch. The last two keys settle ties, as this sort does not keep equal items in place.
    std::ranges::sort(m_Items, {}, [](const Item& item) {
        return std::tie(item.order, item.batch, item.nearness, item.rendererID, item.first);
    });

    const Vector2 edge = m_Slope * NearDistance;
    const Matrix projection = glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, NearDistance, FarDistance);
    for (auto begin = m_Items.begin(); begin != m_Items.end();) {
        const Batch& batch = begin->batch;
        // Ends the run at the first item that needs another state, texture or mesh.
        const auto end = std::find_if(begin, m_Items.end(), [&](const Item& item) { return item.batch != batch; });
        Gpu::SetState(batch.blend, batch.depth, batch.faces);
        if (batch.texture) batch.texture->Bind();
        batch.mesh ? DrawMeshes({begin, end}, projection) : DrawQuads({begin, end}, projection);
        begin = end;
    }
}

void DrawList::DrawMeshes(std::span<const Item> items, const Matrix& projection) {
    std::vector<MeshInstance> instances;
    instances.reserve(items.size());
    // Instances lie in the order of adding, so they are copied into the sorted order that one draw
    // call needs.
    for (const Item& item : items) instances.push_back(m_Instances[item.first]);

    const Batch& batch = items.front().batch;
    MeshShader::Use(batch.texture != nullptr, projection);
    batch.mesh->Geometry().DrawInstances(instances);
}

void DrawList::DrawQuads(std::span<const Item> items, const Matrix& projection) {
    std::vector<Vertex> vertices;
    for (const Item& item : items) {
        const auto own = std::span(m_Vertices).subspan(item.first, item.count);
        vertices.insert(vertices.end(), own.begin(), own.end());
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(vertices.size() / 4 * 6);
    // Each quad becomes two triangles that share its diagonal; the second quad gives 4, 5, 6 and
    // 4, 6, 7. This relies on AddQuad adding corners in fours and in order around the edge.
    for (std::uint32_t i = 0; i < vertices.size(); i += 4)
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});

    s_QuadProgram.Use();
    s_QuadProgram.Set("projection", projection);
    s_Quads.Upload(vertices, indices);
    s_Quads.Draw(0, indices.size());
}

// The first three columns are the object's axes after placement, and their lengths are its scales:
// 1, 3 and 2 give 3.
float LargestScale(const Matrix& placement) {
    return std::sqrt(std::max({SqrLength(placement[0]), SqrLength(placement[1]), SqrLength(placement[2])}));
}

// Leaves out the z axis, so scales of 2, 3 and 0.1 give 2.
float SmallerFlatScale(const Matrix& placement) {
    return std::sqrt(std::min(SqrLength(placement[0]), SqrLength(placement[1])));
}

}  // namespace Engine
