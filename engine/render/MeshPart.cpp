/*
 * Turns a tree of described parts into a flat list of coloured faces. For each part a PartBuilder
 * makes the shape, places it, then mirrors and repeats it; a group does the same with the faces
 * that its own parts returned. Shapes are loops of corners joined by bands, with AddFace dropping
 * whatever has no area. Each field is read through Ask, and the keys it gathers decide at the end
 * which fields were unknown.
 */
#include "engine/render/MeshPart.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Description.h"

namespace Engine {
namespace {

// Repeats of nested groups multiply: 64 within 64 already makes 4096 copies of one part. AddCopies
// checks the limit before it adds any.
constexpr std::size_t MostFaces = 20000;

enum class Shape { Group, Box, Prism, Cone, Outline, Sphere, Dome, Ring };
enum class Axis { X, Y, Z };

// What the parts of a group take from it unless they say otherwise.
struct Finish {
    Color color;
    float glow = 0;
    // False leaves out the underside of a shape.
    bool bottom = true;
};

// Builds one part. Every primitive stands about the origin with its top towards -z, and is made of bands between
// counter-clockwise loops. A field that the part's shape never asks for is an error.
class PartBuilder {
public:
    PartBuilder(const Data& data, const Finish& inherited)
        : m_Data(data),
          m_Finish{Get("Color", inherited.color), Get("Glow", inherited.glow), Get("Bottom", inherited.bottom)} {}

    // The order matters. Copies are turned about the origin after the part is placed, so a part
    // set off centre repeats in a circle. Unknown fields can be told only once every step has
    // asked for its own. The faces are moved out, so a builder serves for one call.
    std::vector<Face> Build() {
        BuildShape(Get("Shape", Shape::Group));
        Place();
        MirrorAndRepeat();
        for (const Data& entry : m_Data.Entries()) {
            if (std::ranges::find(m_Asked, entry.Key()) == m_Asked.end())
                entry.FailUnknown("field", entry.Key(), m_Asked);
        }
        return std::move(m_Faces);
    }

private:
    // Keeps the key as a view, so it must outlive the builder, as a literal does. The key counts
    // as known even when the field is absent.
    const Data* Ask(std::string_view key) {
        m_Asked.push_back(key);
        return m_Data.Find(key);
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        const Data* value = Ask(key);
        return value ? ReadValue<T>(*value) : fallback;
    }

    float Length(std::string_view key, float fallback) {
        const float length = Get(key, fallback);
        // No fallback in use is negative, so a failure points at a field that is really there.
        if (length < 0) m_Data.At(key).Fail("expected 0 or more");
        return length;
    }

    int Count(std::string_view key, int fewest, int fallback) {
        const Data* value = Ask(key);
        return value ? static_cast<int>(value->Integer(fewest, 64)) : fallback;
    }

    void BuildShape(Shape shape) {
        switch (shape) {
            case Shape::Group: return BuildGroup();
            case Shape::Box: return BuildBox();
            case Shape::Prism: return BuildPrism(1);
            case Shape::Cone: return BuildPrism(0);
            case Shape::Outline: return BuildOutline();
            case Shape::Sphere: return BuildSphere(-90);
            case Shape::Dome: return BuildSphere(0);
            case Shape::Ring: return BuildRing();
        }
    }

    void BuildGroup() {
        if (!Ask("Parts")) m_Data.Fail("expected 'Shape' or 'Parts'");
        for (const Data& part : m_Data.At("Parts").Items()) {
            // Parts inherit this group's finish, not yet its placement, which is applied to all
            // their faces together afterwards.
            for (Face& face : PartBuilder(part, m_Finish).Build()) m_Faces.push_back(std::move(face));
        }
    }

    void BuildBox() {
        const Vector3 size = Get("Size", Vector3(1));
        // A height of 0 is allowed and gives just the top face.
        if (size.x <= 0 || size.y <= 0 || size.z < 0) m_Data.At("Size").Fail("expected a size above 0");
        const Vector3 half = size / 2.0f;
        Extrude({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}}, size.z, 1);
    }

    // The taper is only a default: 0 draws the top of a cone together to a point, but a "Taper"
    // field can turn it into a stump.
    void BuildPrism(float taper) {
        const float radius = Length("Radius", 0.5f);
        const Polygon base = Circle(radius, 0, Count("Sides", 3, 6));
        Extrude(base, Length("Height", 1), taper);
    }

    void BuildOutline() {
        // Only marks the key as known; the next line fetches it.
        Ask("Points");
        const Data& points = m_Data.At("Points");
        Polygon outline;
        for (const Data& point : points.Items()) outline.emplace_back(ReadValue<Vector2>(point), 0);
        if (Get("Symmetric", false)) {
            // Adds the mirrored points in reverse, so that the outline runs on around the other
            // side. (0, 1), (1, 0) gains (-1, 0) and (0, 1), and DropRepeats then removes the
            // last, which equals the first.
            for (std::size_t i = outline.size(); i-- > 0;) outline.push_back(outline[i] * Vector3(-1, 1, 1));
        }
        DropRepeats(outline);
        if (AreaVector(outline).z == 0 || CrossesItself(outline)) {
            points.Fail("expected three or more points around an area, with no edge crossing another");
        }
        // Points may be given in either direction, but the bands need a counter-clockwise loop to
        // face outwards.
        if (AreaVector(outline).z < 0) std::ranges::reverse(outline);
        Extrude(outline, Length("Height", 1), 1);
    }

    // Sweeps a counter-clockwise outline from the bottom, at z = height / 2, to the top, at z =
    // -height / 2, with an optional bevel around the top.
    void Extrude(const Polygon& outline, float height, float defaultTaper) {
        const Vector2 taper = Get("Taper", Vector2(defaultTaper));
        if (taper.x < 0 || taper.y < 0) m_Data.At("Taper").Fail("expected 0 or more");
        const Vector2 lean = Get("Lean", Vector2(0));
        const auto loopAt = [&](float rise) {
            Polygon loop = outline;
            for (Vector3& corner : loop) {
                // With a taper of 0.5, a lean of (1, 0) and a height of 2, the corner (1, 0) is at
                // (1, 0, 1) for a rise of 0 and at (1 * 0.5 + 1, 0, -1) = (1.5, 0, -1) for a rise
                // of 1.
                corner = {Vector2(corner) * Lerp(Vector2(1), taper, rise) + lean * rise, height * (0.5f - rise)};
            }
            return loop;
        };

        const float bevel = Length("Bevel", 0);
        const Polygon top = Inset(loopAt(1), bevel);
        if (top.empty()) m_Data.Fail("the bevel is too wide for the top");
        // Without a height there are no sides or underside, and the division below would be by 0.
        if (height > 0) {
            // The shoulder lies one bevel below the top: a height of 2 and a bevel of 0.5 put it
            // at a rise of 0.75. A bevel taller than the shape starts at the bottom.
            const Polygon shoulder = loopAt(std::max(1 - bevel / height, 0.0f));
            AddBand(loopAt(0), shoulder, Paint());
            AddBand(shoulder, top, Paint());
            if (m_Finish.bottom) AddFace(loopAt(0), Paint());
        }
        // Seen from above the loop runs the other way, so it is reversed to face -z.
        AddFace({top.rbegin(), top.rend()}, TopPaint());
    }

    // Stacks loops from the lowest latitude up to the pole at 90. A sphere with 4 rings has them
    // at -90, -45, 0, 45 and 90, a dome with 2 at 0, 45 and 90. The bottom of a whole sphere is a
    // point, so only a dome gets a bottom face.
    void BuildSphere(float lowestLatitude) {
        const float radius = Length("Radius", 0.5f);
        const int sides = Count("Sides", 3, 8);
        const bool whole = lowestLatitude < 0;
        const int rings = Count("Rings", whole ? 2 : 1, whole ? 4 : 2);
        const auto loopAt = [&](int ring) {
            const Vector2 point = DirectionOf(Lerp(lowestLatitude, 90.0f, static_cast<float>(ring) / rings)) * radius;
            return Circle(point.x, -point.y, sides);
        };
        for (int ring = 0; ring < rings; ++ring) AddBand(loopAt(ring), loopAt(ring + 1), Paint());
        if (m_Finish.bottom) AddFace(loopAt(0), Paint());
    }

    void BuildRing() {
        const float outer = Length("Radius", 0.5f);
        const float inner = Length("InnerRadius", outer * 0.8f);
        const float half = Length("Height", 0.1f) / 2;
        const float bevel = Length("Bevel", 0);
        const float arc = Length("Arc", 360);
        const int sides = Count("Sides", arc < 360 ? 1 : 3, 12);
        if (inner >= outer || arc > 360) m_Data.Fail("expected an InnerRadius below Radius, and an Arc up to 360");
        // Both bevels share the width of the top: with radii of 0.5 and 0.4, each may be up to
        // 0.05. The small allowance keeps rounding from refusing that limit.
        if (2 * bevel > outer - inner + 1e-5f) m_Data.Fail("the bevel is too wide for the top");

        // The cross-section, as radius and z: up the outside, over the top and down the inside.
        const float shoulder = std::min(bevel - half, half);
        // A height of 0.1 and a bevel of 0.02 put the shoulders at z = -0.03 and the top at -0.05.
        // A bevel taller than the ring starts at the bottom, at z = half.
        const Vector2 section[] = {{outer, half},          {outer, shoulder}, {outer - bevel, -half},
                                   {inner + bevel, -half}, {inner, shoulder}, {inner, half}};
        std::vector<Polygon> loops;
        for (const Vector2& point : section) loops.push_back(Sweep(point.x, point.y, sides, arc));

        const Pixel topPaint = TopPaint();
        Polygon start, end;
        for (std::size_t i = 0; i < loops.size(); ++i) {
            // The strip from the third point to the fourth is the flat top, and the only one with
            // its paint.
            if (i + 1 < loops.size()) AddStrip(loops[i], loops[i + 1], i == 2 ? topPaint : Paint());
            // Corners of the start are put in front and those of the end behind, so the two end
            // faces wind in opposite ways and both face outwards.
            start.insert(start.begin(), loops[i].front());
            end.push_back(loops[i].back());
        }
        // Closes the section from the inner to the outer bottom edge. A ring without height would
        // have this strip in the same plane as its top.
        if (m_Finish.bottom && half > 0) AddStrip(loops.back(), loops.front(), Paint());
        if (arc == 360) return;
        AddFace(start, Paint());
        AddFace(end, Paint());
    }

    // Both ends of an arc that is centred on +y. A whole circle has a corner there.
    static Polygon Sweep(float radius, float z, int sides, float arc) {
        // An arc of 90 runs from 45 to 135 degrees. A loop has one corner more than it has sides.
        const float start = arc < 360 ? 90 - arc / 2 : 90;
        Polygon loop;
        for (int i = 0; i <= sides; ++i) loop.emplace_back(DirectionOf(start + arc * i / sides) * radius, z);
        return loop;
    }

    // Drops the last corner, which repeats the first, because AddBand closes the loop itself.
    static Polygon Circle(float radius, float z, int sides) {
        Polygon loop = Sweep(radius, z, sides, 360);
        loop.pop_back();
        return loop;
    }

    static void DropRepeats(Polygon& polygon) {
        const auto same = [](const Vector3& a, const Vector3& b) { return SqrLength(a - b) < 1e-10f; };
        // Corners closer than 0.00001 count as one. std::unique compares only neighbours, so the
        // last and the first are compared separately.
        polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
        if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
    }

    // The alpha byte carries the glow and not an opacity, so the colour itself is converted as an
    // opaque one.
    static Pixel Paint(const Color& color, float glow) {
        Pixel paint = Pixel::From(color.WithAlpha(1));
        paint.a = Pixel::From(color.WithAlpha(glow)).a;
        return paint;
    }

    Pixel Paint() const { return Paint(m_Finish.color, m_Finish.glow); }

    // Asking is what makes "TopColor" and "TopGlow" known fields, so only shapes with a top of
    // their own call this.
    Pixel TopPaint() {
        const Color color = Get("TopColor", m_Finish.color);
        return Paint(color, Get("TopGlow", m_Finish.glow));
    }

    // A face without an area, as at the tip of a cone, is left out.
    void AddFace(Polygon corners, Pixel paint) {
        // Where a band narrows to a point, two corners of a quadrilateral merge and a triangle is
        // left.
        DropRepeats(corners);
        if (glm::length(AreaVector(corners)) > 1e-7f) m_Faces.push_back({std::move(corners), paint});
    }

    void AddStrip(const Polygon& lower, const Polygon& upper, Pixel paint) {
        for (std::size_t i = 1; i < lower.size(); ++i) AddFace({lower[i - 1], upper[i - 1], upper[i], lower[i]}, paint);
    }

    // A strip over 6 corners has 5 faces, and the sixth joins the last corner to the first.
    void AddBand(const Polygon& lower, const Polygon& upper, Pixel paint) {
        AddStrip(lower, upper, paint);
        AddFace({lower.back(), upper.back(), upper.front(), lower.front()}, paint);
    }

    static Face Moved(Face face, const Vector3& scale, const Quaternion& rotation,
                      const Vector3& position = Vector3(0)) {
        for (Vector3& corner : face.corners) corner = rotation * (corner * scale) + position;
        // A mirrored face winds the other way, so its corners are reversed to keep it facing
        // outwards. A scale of (-1, 1, 1) needs this, while (-1, -1, 1) is only a half turn and
        // does not.
        if (scale.x * scale.y * scale.z < 0) std::ranges::reverse(face.corners);
        return face;
    }

    void Place() {
        const Vector3 position = Get("Position", Vector3(0));
        const Data* turn = Ask("Rotation");
        const Vector3 angles = turn ? ReadValue<Vector3>(*turn) : Vector3(0);
        // A single number is one angle, and three are Euler angles.
        const Quaternion rotation = turn && turn->IsScalar() ? FromAngle(angles.z) : FromEuler(angles);
        const Vector3 scale = Get("Scale", Vector3(1));
        if (scale.x * scale.y * scale.z == 0)
            m_Data.At("Scale").Fail("expected one number or three, and none of them 0");
        for (Face& face : m_Faces) face = Moved(std::move(face), scale, rotation, position);
    }

    // Mirrors first, so that the repeats include the mirrored half: a mirrored part with a
    // "Repeat" of 4 ends up eight times.
    void MirrorAndRepeat() {
        if (const Data* mirror = Ask("Mirror")) {
            Vector3 flip(1);
            flip[static_cast<int>(ReadValue<Axis>(*mirror))] = -1;
            AddCopies(m_Faces.size(), flip, 0);
        }
        const int repeat = Count("Repeat", 1, 1);
        const std::size_t count = m_Faces.size();
        // The original stands for the angle 0, so a repeat of 4 adds copies at 90, 180 and 270
        // degrees.
        for (int i = 1; i < repeat; ++i) AddCopies(count, Vector3(1), 360.0f * i / repeat);
    }

    void AddCopies(std::size_t count, const Vector3& scale, float angle) {
        if (m_Faces.size() + count > MostFaces) m_Data.Fail("the mesh has too many faces");
        // Goes by index because adding a face may move the whole vector. Moved takes its face by
        // value, so the source is copied before that happens.
        for (std::size_t i = 0; i < count; ++i) m_Faces.push_back(Moved(m_Faces[i], scale, FromAngle(angle)));
    }

    const Data& m_Data;
    // Must be declared before m_Finish, whose initialiser already calls Get and so adds keys here.
    std::vector<std::string_view> m_Asked;
    Finish m_Finish;
    std::vector<Face> m_Faces;
};

}  // namespace

std::vector<Face> ReadMeshPart(const Data& data) {
    return PartBuilder(data, {}).Build();
}

}  // namespace Engine
