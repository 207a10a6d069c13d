#pragma once

#include "engine/scene/Math.h"

namespace Engine {
class RectTransform;
}

namespace Zentri {
namespace RectExtensions {

// The corners may come in either order.
Engine::Rect GetRect(const Engine::Vector3& argBottomLeft, const Engine::Vector3& argTopRight);
// A square.
Engine::Rect GetRect(const Engine::Vector3& argCenter, float argSize);
// The world of the interface is the screen, in pixels. The zero rectangle for null.
Engine::Rect GetWorldRect(const Engine::RectTransform* source);

// The smallest rectangle that holds both.
Engine::Rect Extends(const Engine::Rect& source, const Engine::Rect& argOther);
// Grows down and to the left only.
Engine::Rect Extends(const Engine::Rect& source, Engine::Vector2 argSize);
Engine::Rect Extends(const Engine::Rect& source, float argSize);

}  // namespace RectExtensions

namespace Vector3Extensions {

inline Engine::Vector3 NewSetX(const Engine::Vector3& source, float fValue) {
    return {fValue, source.y, source.z};
}

inline Engine::Vector3 NewSetY(const Engine::Vector3& source, float fValue) {
    return {source.x, fValue, source.z};
}

inline Engine::Vector3 NewSetZ(const Engine::Vector3& source, float fValue) {
    return {source.x, source.y, fValue};
}

inline Engine::Vector3 NewAddX(const Engine::Vector3& source, float fValue) {
    return NewSetX(source, source.x + fValue);
}

inline Engine::Vector3 NewAddY(const Engine::Vector3& source, float fValue) {
    return NewSetY(source, source.y + fValue);
}

inline Engine::Vector3 NewAddZ(const Engine::Vector3& source, float fValue) {
    return NewSetZ(source, source.z + fValue);
}

// Each angle from -180 to 180 degrees.
Engine::Vector3 MakeMinAngle(const Engine::Vector3& source);

}  // namespace Vector3Extensions
}  // namespace Zentri
