/*
 * Draws a ribbon through the recorded placements of its object. Each late frame adds to the
 * record, and Draw turns the marks into points in view space, gives each point two edge vertices
 * and joins neighbouring pairs into quads. Disabling the trail clears the record, so the ribbon
 * does not span the time it was off.
 */
#include "engine/animation/Trail.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float ShortestSegment = 0.01f;

struct Point {
    Vector3 position;
    float age;  // as a fraction of the lifetime
};

// In view space, newest first.
std::vector<Point> PointsOf(const Wake& wake, float lifetime, const Matrix& worldToView) {
    // Ages count from the newest mark, not from the clock, so the wake must not be empty; Draw
    // makes sure of that.
    const double now = wake.Marks().back().time;
    std::vector<Point> points;
    for (auto mark = wake.Marks().rbegin(); mark != wake.Marks().rend(); ++mark) {
        // Marks older than the lifetime are moved up to its limit, so the ribbon ends at age 1.
        // Several of them land on the same spot, and the distance test keeps one at most.
        const double time = std::max(mark->time, now - lifetime);
        const Vector3 position = worldToView * wake.At(time)[3];
        if (!points.empty() && glm::distance(position, points.back().position) < ShortestSegment) continue;
        points.push_back({position, static_cast<float>(now - time) / lifetime});
    }
    return points;
}

}  // namespace

Trail::Trail() {
    GetMaterial().shader = Shader::Additive;
}

void Trail::Describe(Description& d) {
    Renderer::Describe(d);
    d.Field("Width", Width);
    d.Field("Lifetime", Lifetime);
    d.Field("Sprite", Sprite);
    d.Field("ColorOverLife", ColorOverLife);
    d.Field("WidthOverLife", WidthOverLife);
}

void Trail::Validate() const {
    Require(Width > 0 && Lifetime > 0, "Width and Lifetime must be above 0");
}

void Trail::OnLateFrame() {
    m_Wake.Record(Time::PreciseNow(), Owner().DrawnMatrix(), Lifetime);
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void Trail::Draw(DrawList& list) const {
    if (m_Wake.Marks().size() < 2) return;
    const std::vector<Point> points = PointsOf(m_Wake, Lifetime, list.WorldToView());
    const float width = Width * SmallerFlatScale(list.Placement(Owner()));
    const auto seen = [&](const Point& point) { return list.Sees(point.position, width); };
    if (points.size() < 2 || std::ranges::none_of(points, seen)) return;

    // Without a sprite of its own, the band is the glow's middle column drawn out.
    const float distance = points[0].position.z;
    TextureRegion picture =
        list.Picture(Sprite ? *Sprite : Engine::Sprite::Glow(), Sprite ? width * 4 : width, distance);
    // A width of 0 gives every point the same u, whatever its age.
    if (!Sprite) picture.area = {picture.area.Center().x, picture.area.y, 0, picture.area.height};
    list.BeginQuads(*this, *picture.texture, distance);

    const auto edgesAt = [&](std::size_t i) {
        const auto& [position, age] = points[i];
        // The heading runs from the older neighbour to the newer one. At either end, the point
        // itself takes the place of the missing neighbour.
        const Vector3 heading =
            points[i > 0 ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
        const Vector3 side = Normalized(Vector3(-heading.y, heading.x, 0)) * width * WidthOverLife.At(age) / 2.0f;
        const float u = picture.area.Max().x - picture.area.width * age;
        const Pixel color = list.Shade(ColorOverLife.At(age));
        return std::array<DrawList::Vertex, 2>{
            {{position - side, {u, picture.area.y}, color}, {position + side, {u, picture.area.Max().y}, color}}};
    };
    auto newer = edgesAt(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto older = edgesAt(i);
        // The corners go around the quad; swapping one pair would cross its sides. Neighbouring
        // quads share an edge, so the ribbon has no gaps.
        list.AddQuad({older[0], newer[0], newer[1], older[1]});
        newer = older;
    }
}

}  // namespace Engine
