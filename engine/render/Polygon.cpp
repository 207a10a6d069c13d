/*
 * Measures, splits and shrinks flat polygons. The turning tests rest on one signed value, twice a
 * triangle's area along a normal, and values near zero count as no turn. Triangulate takes the
 * normal from the polygon itself, whereas the crossing test and the inset assume +z.
 */
#include "engine/render/Polygon.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

constexpr float Tolerance = 1e-7f;
constexpr Vector3 Forward(0, 0, 1);

// Positive when the way from a over b to c turns as a polygon with that normal does.
float Turn(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

// A point equal to a corner does not count as inside, so the ear's own corners, which Triangulate
// also passes in, do not block it.
bool IsInside(const Vector3& point, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) {
    return point != a && point != b && point != c && Turn(a, b, point, normal) > -Tolerance &&
           Turn(b, c, point, normal) > -Tolerance && Turn(c, a, point, normal) > -Tolerance;
}

}  // namespace

Vector3 AreaVector(const Polygon& polygon) {
    Vector3 sum(0);
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum / 2.0f;
}

// Cuts off one ear after another: a convex corner whose triangle holds no other corner.
std::vector<std::array<std::size_t, 3>> Triangulate(const Polygon& polygon) {
    const Vector3 normal = glm::normalize(AreaVector(polygon));
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::size_t a = left[(i + left.size() - 1) % left.size()];
        const std::size_t b = left[i];
        const std::size_t c = left[(i + 1) % left.size()];
        const auto blocks = [&](std::size_t other) {
            return IsInside(polygon[other], polygon[a], polygon[b], polygon[c], normal);
        };
        if (Turn(polygon[a], polygon[b], polygon[c], normal) > Tolerance && std::ranges::none_of(left, blocks)) {
            triangles.push_back({a, b, c});
            std::erase(left, b);
            // Cutting b changed the angles of its neighbours, so corners passed over before may be
            // ears now. A full round without an ear ends the loop.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

bool CrossesItself(const Polygon& polygon) {
    // Whether the ends of one edge lie on either side of the other's line.
    const auto straddles = [&](std::size_t edge, std::size_t line) {
        const auto side = [&](std::size_t corner) {
            return Turn(polygon[line], polygon[(line + 1) % polygon.size()], polygon[corner % polygon.size()], Forward);
        };
        return std::min(side(edge), side(edge + 1)) < -Tolerance && std::max(side(edge), side(edge + 1)) > Tolerance;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // One test alone only says that an edge meets the other's endless line. Neighbouring
            // edges share a corner, whose side is 0, so they do not count.
            if (straddles(i, j) && straddles(j, i)) return true;
        }
    }
    return false;
}

Polygon Inset(const Polygon& polygon, float distance) {
    const auto edge = [](const Polygon& of, std::size_t i) { return of[(i + 1) % of.size()] - of[i % of.size()]; };
    Polygon inset;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 before = glm::cross(Forward, Normalized(edge(polygon, i + polygon.size() - 1)));
        const Vector3 after = glm::cross(Forward, Normalized(edge(polygon, i)));
        // At a square corner and a distance of 0.1, inward normals (1, 0) and (0, 1) give a shift
        // of (0.1, 0.1). The lower bound avoids dividing by zero where edges double back.
        inset.push_back(polygon[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), 1e-3f));
    }
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // An edge that now runs backwards has been used up: in a unit square inset by 0.6, one
        // goes from 0.6 to 0.4.
        if (glm::dot(edge(polygon, i), edge(inset, i)) < -Tolerance) return {};
    }
    return CrossesItself(inset) ? Polygon() : inset;
}

}  // namespace Engine
