/*
 * Builds and grows rectangles, held as a lower corner and a size, and brings angles into range.
 * Pairs of corners go through Between, which sorts them on each axis, so the size it gives is not
 * negative.
 */
#include "framework/core/geometry/GeometryExtensions.h"

#include <glm/common.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/core/text/NumberExtensions.h"

namespace Zentri {
namespace RectExtensions {
namespace {

// The corners (5, 1) and (2, 4) give x 2, y 1 and a size of 3 by 3.
Engine::Rect Between(Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 min = glm::min(a, b);
    const Engine::Vector2 size = glm::abs(b - a);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

Engine::Rect GetRect(const Engine::Vector3& argBottomLeft, const Engine::Vector3& argTopRight) {
    return Between(argBottomLeft, argTopRight);
}

Engine::Rect GetRect(const Engine::Vector3& argCenter, float argSize) {
    return {argCenter.x - argSize / 2, argCenter.y - argSize / 2, argSize, argSize};
}

Engine::Rect GetWorldRect(const Engine::RectTransform* source) {
    if (!source) return {};
    const Engine::Rect local = source->LocalRect();
    // The mapping to the screen may swap the order of the corners, and Between restores it.
    return Between(source->LocalToScreen(local.Min()), source->LocalToScreen(local.Max()));
}

// A rectangle of no size still counts as a point, so joining the zero rectangle takes in the
// origin.
Engine::Rect Extends(const Engine::Rect& source, const Engine::Rect& argOther) {
    return Between(glm::min(source.Min(), argOther.Min()), glm::max(source.Max(), argOther.Max()));
}

// The far edges stay put: x 10 and width 20 grown by 5 give x 5 and width 25, still ending at 30.
Engine::Rect Extends(const Engine::Rect& source, Engine::Vector2 argSize) {
    return {source.x - argSize.x, source.y - argSize.y, source.width + argSize.x, source.height + argSize.y};
}

Engine::Rect Extends(const Engine::Rect& source, float argSize) {
    return Extends(source, Engine::Vector2(argSize));
}

}  // namespace RectExtensions

Engine::Vector3 Vector3Extensions::MakeMinAngle(const Engine::Vector3& source) {
    return {FloatExtensions::MakeMinAngle(source.x), FloatExtensions::MakeMinAngle(source.y),
            FloatExtensions::MakeMinAngle(source.z)};
}

}  // namespace Zentri
