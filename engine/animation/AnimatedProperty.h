#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

// Something that a track can change, on one class of target. Every kind of value travels as four numbers.
struct AnimatedProperty {
    // The property that the key of `data` names, in the form that suits `object`. Refuses one that it does not have.
    static const AnimatedProperty& Named(const Data& data, SceneObject& object);

    std::string_view name;
    Object* (*findTarget)(SceneObject& object);
    Vector4 (*read)(const Data& data);
    void (*apply)(AnimationTarget& target, const Transform& rest, const Vector4& value, float elapsed);
    // A property without values in between keeps each key's until the next.
    bool blends = true;
};

}  // namespace Engine
