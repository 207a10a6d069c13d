#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Data.h"

namespace Engine {

struct Face;

// A flat-shaded model, composed in data from primitives.
class Mesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Pixel color;  // its alpha tells how much the face glows
    };

    struct Box {
        Vector3 min{0};
        Vector3 max{0};
    };

    explicit Mesh(const Data& data);
    static std::shared_ptr<Mesh> Load(const std::string& path);

    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    const Box& Bounds() const { return m_Bounds; }
    // How far the farthest corner is from the origin.
    float Radius() const { return m_Radius; }
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    // Only while drawing. It takes a MeshInstance for each copy.
    GpuGeometry& Geometry() const;

private:
    void AddFace(const Face& face);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    Box m_Bounds;
    float m_Radius = 0;
    mutable GpuGeometry m_Geometry;
};

}  // namespace Engine
