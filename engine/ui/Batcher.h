#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class Texture;

// Gathers the interface's triangles into few draw calls. A piece joins an earlier batch of its kind unless something
// drawn since lies under it, so a list of rows costs about as many calls as one row.
class Batcher {
public:
    struct Vertex {
        Vector2 position;  // pixels
        Vector2 uv;
        Pixel color;
    };

    // What the triangles of one call have in common.
    struct Kind {
        // Null for plain colour, the cheapest to fill.
        const Texture* texture = nullptr;
        Rect clip;
        // A band of light, which lies where dot(gleam, (x, y, 0, 1)) is within 1 of 0.
        std::optional<Vector4> gleam;

        bool operator==(const Kind&) const = default;
    };

    void Add(const Kind& kind, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    // Draws what has been added.
    void Flush();

private:
    struct Batch {
        Kind kind;
        std::vector<Rect> pieces;
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(const Kind& kind, const Rect& bounds);

    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
};

}  // namespace Engine
