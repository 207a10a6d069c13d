/*
 * Sorts pieces of the interface into batches and draws them from one shared vertex list. Add drops
 * a piece that its clip hides, and BatchFor finds the batch that the rest may join. Each batch
 * keeps only indices into the shared list, so Flush can string them together, upload once and draw
 * each batch as a range. Flush also empties both lists for the next round.
 */
#include "engine/ui/Batcher.h"

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Stacking.h"

namespace Engine {
namespace {

constexpr char VertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
uniform vec4 gleam;
out vec2 vUv;
out vec4 vColor;
out float vBand;
void main() {
    vUv = uv;
    vColor = color;
    vBand = dot(gleam, vec4(position, 0.0, 1.0));
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The gleam mixes the colour towards the pixel's own alpha, not towards 1, so it adds no light
// where the picture is clear.
constexpr char FragmentShader[] = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
in float vBand;
out vec4 result;
void main() {
    result = vColor;
#ifdef TEXTURED
    result *= texture(picture, vUv);
#endif
#ifdef GLEAMING
    result.rgb = mix(result.rgb, result.aaa, 0.45 * (1.0 - smoothstep(0.0, 1.0, abs(vBand))));
#endif
})";

GpuProgram& ProgramFor(const Batcher::Kind& kind) {
    const auto variant = [](const char* defines) {
        return GpuProgram(VertexShader, defines + std::string(FragmentShader));
    };
    // All four variants are made at the first call, and are indexed by texture first and gleam
    // second.
    static GpuProgram s_Programs[2][2] = {{variant(""), variant("#define GLEAMING")},
                                          {variant("#define TEXTURED"), variant("#define TEXTURED\n#define GLEAMING")}};
    return s_Programs[kind.texture != nullptr][kind.gleam.has_value()];
}

}  // namespace

void Batcher::Add(const Kind& kind, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    Vector2 min = vertices.front().position;
    Vector2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Rect bounds = {min.x, min.y, max.x - min.x, max.y - min.y};
    if (!Overlap(bounds, kind.clip)) return;

    Batch& batch = BatchFor(kind, Intersection(bounds, kind.clip));
    // Incoming indices count from the piece's own first vertex. With 8 vertices stored, index 2
    // becomes 10, so this must run before the vertices are inserted.
    for (const std::uint32_t index : indices)
        batch.indices.push_back(static_cast<std::uint32_t>(m_Vertices.size()) + index);
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

Batcher::Batch& Batcher::BatchFor(const Kind& kind, const Rect& bounds) {
    Batch* earliest = nullptr;
    // Goes from the newest batch back. The kind is compared before the overlap, because a piece
    // may join a batch that it overlaps: triangles of one batch are drawn in the order added. It
    // may not move below a later batch that it overlaps, so the search ends there.
    for (Batch& batch : m_Batches | std::views::reverse) {
        if (batch.kind == kind) earliest = &batch;
        if (std::ranges::any_of(batch.pieces, [&](const Rect& piece) { return Overlap(piece, bounds); })) break;
    }
    Batch& batch = earliest ? *earliest : m_Batches.emplace_back(Batch{kind, {}, {}});
    batch.pieces.push_back(bounds);
    return batch;
}

void Batcher::Flush() {
    if (m_Batches.empty()) return;
    using Attribute = GpuGeometry::Attribute;
    static GpuGeometry s_Geometry({Attribute::Float2, Attribute::Float2, Attribute::Bytes4});

    std::vector<std::uint32_t> indices;
    for (const Batch& batch : m_Batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    s_Geometry.Upload(std::exchange(m_Vertices, {}), indices);
    Gpu::SetViewport(Surface::WholeScreen().rect);
    Gpu::SetState(Gpu::Blend::Alpha);

    std::size_t first = 0;
    for (const Batch& batch : std::exchange(m_Batches, {})) {
        GpuProgram& program = ProgramFor(batch.kind);
        program.Use();
        program.Set("screen", Screen::Size());
        if (batch.kind.gleam) program.Set("gleam", *batch.kind.gleam);
        if (batch.kind.texture) batch.kind.texture->Bind();
        Gpu::SetScissor(batch.kind.clip);
        s_Geometry.Draw(first, batch.indices.size());
        first += batch.indices.size();
    }
    // Lifted so that the last batch's clip does not cut what is drawn next.
    Gpu::SetScissor(std::nullopt);
}

}  // namespace Engine
