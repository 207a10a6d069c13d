/*
 * Maps the property names in clip data to the functions that find a target, read a value and apply
 * it. A reader turns the data into a Vector4, which tracks can blend without knowing its meaning,
 * and the applier of the same row turns it back. Position, rotation and scale are applied relative
 * to the rest placement, the other properties as absolute values. A new property needs a row in
 * the table, with functions that agree on the target's type.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Loader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

Object* Itself(SceneObject& object) {
    return &object;
}

template <class T>
Object* ComponentOf(SceneObject& object) {
    return object.GetComponent<T>();
}

// The cast is unchecked. It holds because the findTarget in the same row yielded an object of this
// type.
template <class T>
T& As(AnimationTarget& target) {
    return static_cast<T&>(*target.object);
}

// Fills all four numbers with the one value, of which the appliers read x. A bool becomes 0 or 1.
template <class T>
Vector4 ReadSingle(const Data& data) {
    return Vector4(static_cast<float>(ReadValue<T>(data)));
}

Vector4 ReadPosition(const Data& data) {
    return {ReadValue<Vector3>(data), 0};
}

Vector4 ReadAngles(const Data& data) {
    return {ReadEulerAngles(data), 0};
}

Vector4 ReadFactors(const Data& data) {
    return {ReadScale(data), 0};
}

Vector4 ReadColor(const Data& data) {
    const Color color = ReadValue<Color>(data);
    return {color.r, color.g, color.b, color.a};
}

void ApplyPosition(AnimationTarget& target, const Transform& rest, const Vector4& value, float) {
    As<SceneObject>(target).SetLocalPosition(rest.position + Vector3(value));
}

// Keyed rotation and spin share one local rotation. Each stores its own part in the target and
// both are summed here, so a clip can use the two together without one wiping out the other.
void Turn(AnimationTarget& target, const Transform& rest) {
    As<SceneObject>(target).SetLocalRotation(rest.rotation * FromEuler(target.turned + target.spun));
}

void ApplyRotation(AnimationTarget& target, const Transform& rest, const Vector4& value, float) {
    target.turned = value;
    Turn(target, rest);
}

// The value is a rate, so this applier adds to what is there and depends on `elapsed`. At 90
// degrees a second, 0.5 seconds take 350 to 395, which wraps to 35.
void ApplySpin(AnimationTarget& target, const Transform& rest, const Vector4& value, float elapsed) {
    target.spun = glm::mod(target.spun + Vector3(value) * elapsed, 360.0f);
    Turn(target, rest);
}

// Values are factors of the rest scale: 1 leaves the object as scene data has it.
void ApplyScale(AnimationTarget& target, const Transform& rest, const Vector4& value, float) {
    As<SceneObject>(target).SetLocalScale(rest.scale * Vector3(value));
}

void ApplyActive(AnimationTarget& target, const Transform&, const Vector4& value, float) {
    As<SceneObject>(target).SetActive(value.x != 0);
}

template <class Painted>
void ApplyColor(AnimationTarget& target, const Transform&, const Vector4& value, float) {
    As<Painted>(target).SetColor({value.r, value.g, value.b, value.a});
}

// Reads the present colour back and changes its alpha alone, so it can run beside something else
// that sets the hue.
template <class Painted>
void ApplyAlpha(AnimationTarget& target, const Transform&, const Vector4& value, float) {
    Painted& painted = As<Painted>(target);
    painted.SetColor(painted.GetColor().WithAlpha(Clamp01(value.x)));
}

void ApplyGroupAlpha(AnimationTarget& target, const Transform&, const Vector4& value, float) {
    As<CanvasGroup>(target).Alpha = Clamp01(value.x);
}

void ApplyFill(AnimationTarget& target, const Transform&, const Vector4& value, float) {
    As<Image>(target).SetFillAmount(value.x);
}

// Of the rows with one name, the first that finds its target is taken.
constexpr AnimatedProperty Properties[] = {
    {"Position", Itself, ReadPosition, ApplyPosition},
    {"Rotation", Itself, ReadAngles, ApplyRotation},
    {"Spin", Itself, ReadAngles, ApplySpin},
    {"Scale", Itself, ReadFactors, ApplyScale},
    {"Active", Itself, ReadSingle<bool>, ApplyActive, false},
    {"Color", ComponentOf<Graphic>, ReadColor, ApplyColor<Graphic>},
    {"Color", ComponentOf<Renderer>, ReadColor, ApplyColor<Renderer>},
    {"Alpha", ComponentOf<CanvasGroup>, ReadSingle<float>, ApplyGroupAlpha},
    {"Alpha", ComponentOf<Graphic>, ReadSingle<float>, ApplyAlpha<Graphic>},
    {"Alpha", ComponentOf<Renderer>, ReadSingle<float>, ApplyAlpha<Renderer>},
    {"Fill", ComponentOf<Image>, ReadSingle<float>, ApplyFill},
};

}  // namespace

// Looks for a row that fits both the name and the object. If none does, the collected names tell a
// property that does not exist from one whose component the object lacks, and each gets its own
// message. Both ways out end in a failure.
const AnimatedProperty& AnimatedProperty::Named(const Data& data, SceneObject& object) {
    std::vector<std::string_view> names;
    for (const AnimatedProperty& property : Properties) {
        if (property.name == data.Key() && property.findTarget(object)) return property;
        // Compares with the last name only, so rows that share a name must stay next to each other
        // in the table to be listed once.
        if (names.empty() || names.back() != property.name) names.push_back(property.name);
    }
    if (std::ranges::find(names, data.Key()) == names.end()) data.FailUnknown("property", data.Key(), names);
    data.Fail(fmt::format("expected a component on '{}' with the property '{}'", object.Name(), data.Key()));
}

}  // namespace Engine
