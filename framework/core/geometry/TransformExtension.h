#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/data/JumpData.h"

// Routines that change an object over game time and end exactly on their target, at once for a duration of 0 or less.
// One whose object is missing, or is destroyed on the way, ends there.
namespace Zentri::TransformExtension {

using ObjectHandle = Engine::Handle<Engine::SceneObject>;

// In the world. An object as the destination is followed while it moves.
Engine::Routine CoMoveFor(ObjectHandle transform, Engine::Vector3 destination, float duration);
Engine::Routine CoMoveFor(ObjectHandle transform, ObjectHandle destination, float duration,
                          Engine::Vector3 offset = Engine::Vector3(0));
Engine::Routine CoMoveTo(ObjectHandle transform, Engine::Vector3 destination, float speed);
// A hop in the x-y plane.
Engine::Routine CoJumpFor(ObjectHandle transform, Engine::Vector3 destination, JumpData jumpData);

// Relative to the parent.
Engine::Routine CoScaleFor(ObjectHandle transform, float fScale, float duration);
Engine::Routine CoScaleFor(ObjectHandle transform, Engine::Vector3 destScale, float duration);
// The start is read from -180 to 180 degrees and the target is taken as given, so it may be whole turns away.
Engine::Routine CoRotateFor(ObjectHandle transform, Engine::Vector3 destRotation, float duration);
Engine::Routine CoRotateFor(ObjectHandle transform, Engine::Quaternion destRotation, float duration);
Engine::Routine CoSizingFor(Engine::Handle<Engine::RectTransform> transform, Engine::Vector3 destSize, float duration);

// Every descendant, but not `source` itself.
void SetChildLayer(const Engine::SceneObject& source, int argLayer);

}  // namespace Zentri::TransformExtension
