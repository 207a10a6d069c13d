/*
 * Builds a mesh from the faces that ReadMeshPart returns, measures it, and uploads it when it is
 * first drawn in a context. The vertices and indices stay in memory, so they can be uploaded
 * again.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/MeshPart.h"
#include "engine/scene/Resources.h"

namespace Engine {

using enum GpuGeometry::Attribute;

// The first list must match the members of Vertex in order and size: 12 + 12 + 4 = 28 bytes.
Mesh::Mesh(const Data& data) : m_Geometry({Float3, Float3, Bytes4}, {Float4, Float4, Float4, Float4, Float4}) {
    for (const Face& face : ReadMeshPart(data)) AddFace(face);
    if (m_Indices.empty()) data.Fail("the mesh has no faces");

    // Starts from a real corner, because a box that started at 0 would always include the origin.
    m_Bounds = {m_Vertices[0].position, m_Vertices[0].position};
    for (const Vertex& vertex : m_Vertices) {
        m_Bounds = {glm::min(m_Bounds.min, vertex.position), glm::max(m_Bounds.max, vertex.position)};
        m_Radius = std::max(m_Radius, glm::length(vertex.position));
    }
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path + ".yaml");
    return file ? std::make_shared<Mesh>(Data::ReadFile(*file)) : nullptr;
}

GpuGeometry& Mesh::Geometry() const {
    if (m_Geometry.IsEmpty()) m_Geometry.Upload(m_Vertices, m_Indices);
    return m_Geometry;
}

void Mesh::AddFace(const Face& face) {
    for (const auto& triangle : Triangulate(face.corners)) {
        for (const std::size_t corner : triangle) {
            // Triangles count corners within their face, so the vertices already present are
            // added: corner 2 of a second quadrilateral becomes 4 + 2 = 6. The face's own vertices
            // must therefore be appended only afterwards.
            m_Indices.push_back(static_cast<std::uint32_t>(m_Vertices.size() + corner));
        }
    }
    const Vector3 normal = glm::normalize(AreaVector(face.corners));
    for (const Vector3& corner : face.corners) m_Vertices.push_back({corner, normal, face.color});
}

}  // namespace Engine
