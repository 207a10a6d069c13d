/*
 * Builds meshes from YAML descriptions and checks them by triangle count, enclosed volume and
 * bounds, which together catch missing, doubled and inward-facing surfaces without listing
 * vertices. Descriptions that break a rule have to throw a LoadError naming the file and line.
 */
#include "engine/render/Mesh.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Engine {
namespace {

Mesh Compose(const std::string& yaml) {
    return Mesh(Data::Parse(yaml, "Model.yaml"));
}

// It comes out right only for a closed surface whose triangles all face outwards and do not overlap.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // The shift moves the mesh off the origin. Without it, a missing face whose plane passes
        // through the origin would add nothing and go unnoticed; on a closed surface the shift
        // cancels out.
        const auto corner = [&](int n) { return mesh.Vertices()[mesh.Indices()[i + n]].position + Vector3(3, 2, 1); };
        // A signed tetrahedron from the origin to the triangle, so an inward-facing triangle
        // subtracts.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Mesh, PrimitivesAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. A four-sided ring has squares of area 2r² for its
    // outlines, 8 - 2 = 6 at height 1, and 4 sides of 4 quads make 32 triangles. Half of it has 16
    // plus 4 for the two cut ends. A negative scale must also turn the winding round, or the
    // volume would come out as -2.
    const struct {
        const char* yaml;
        int triangles;
        float volume;
    } cases[] = {
        {"{Shape: Box, Size: [1, 2, 3]}", 12, 6},
        {"{Shape: Box, Taper: [1, 0], Lean: [0, 0.3]}", 8, 0.5f},
        {"{Shape: Box, Bevel: 0.5}", 14, 0.5f + 0.5f / 3},
        {"{Shape: Prism, Sides: 4, Radius: 1, Height: 2}", 12, 4},
        {"{Shape: Cone, Sides: 4, Radius: 1, Height: 3}", 6, 2},
        {"{Shape: Sphere, Sides: 4, Rings: 2, Radius: 1}", 8, 4.0f / 3},
        {"{Shape: Dome, Sides: 4, Rings: 1, Radius: 1}", 6, 2.0f / 3},
        {"{Shape: Ring, Sides: 4, Radius: 2, InnerRadius: 1, Height: 1}", 32, 6},
        {"{Shape: Ring, Sides: 2, Arc: 180, Radius: 2, InnerRadius: 1, Height: 1}", 20, 3},
        {"{Shape: Outline, Points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 20, 3},
        {"{Shape: Outline, Symmetric: true, Points: [[0, 1], [1, -1], [0, 0]]}", 12, 1},
        {"{Shape: Box, Position: [2, 0], Mirror: X, Repeat: 3}", 72, 6},
        {"{Scale: [-2, 1, 1], Rotation: [10, 20, 30], Parts: [{Shape: Box}]}", 12, 2},
    };
    for (const auto& [yaml, triangles, volume] : cases) {
        const Mesh mesh = Compose(yaml);
        EXPECT_EQ(mesh.TriangleCount(), triangles) << yaml;
        EXPECT_NEAR(VolumeOf(mesh), volume, 1e-3f) << yaml;
    }
}

TEST(Mesh, APartIsPlacedBeforeItIsMirroredAndItsGroupMoved) {
    // The turn makes the size [1, 2, 4], and the position puts x at 2.5 to 3.5. Mirroring then
    // reaches -3.5, and the group lifts y from -1..1 to 9..11.
    const Mesh mesh = Compose(R"(
        Position: [0, 10]
        Parts: [{Shape: Box, Size: [2, 1, 4], Rotation: 90, Position: [3, 0, -2], Mirror: X}])");
    EXPECT_LT(glm::distance(mesh.Bounds().min, Vector3(-3.5f, 9, -4)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.Bounds().max, Vector3(3.5f, 11, 0)), 1e-4f);
}

TEST(Mesh, BadDataIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{Shape: Blob}", "unknown enumerator 'Blob'"},
        {"{Shape: Box, Radius: 1}", "unknown field 'Radius'"},
        {"{Size: 1}", "expected 'Shape' or 'Parts'"},
        {"{Shape: Prism, Sides: 2}", "from 3 to 64"},
        {"{Shape: Box, Bevel: 0.6}", "bevel is too wide"},
        {"{Shape: Box, Scale: [2, 2]}", "none of them 0"},
        {"{Shape: Ring, InnerRadius: 2}", "below Radius"},
        {"{Shape: Outline, Points: [[0, 0], [1, 1]]}", "three or more"},
        {"{Shape: Outline, Points: [[0, 0], [2, 2], [2, 0], [0, 1]]}", "crossing"},
        {"{Repeat: 64, Parts: [{Shape: Box, Repeat: 64}]}", "too many faces"},
    };
    for (const auto& [part, complaint] : cases) {
        // The prefix puts the part on the second line, which the message has to name.
        EXPECT_THAT([&] { Compose("Parts:\n- " + part); },
                    testing::ThrowsMessage<LoadError>(
                        testing::AllOf(testing::StartsWith("Model.yaml:2:"), testing::HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace Engine
