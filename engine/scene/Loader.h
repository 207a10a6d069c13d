#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// The notations of an object's rotation (degrees about z, or [x, y, z]) and scale (a z that is left out is 1).
Vector3 ReadEulerAngles(const Data& data);
Vector3 ReadScale(const Data& data);

// Builds objects from scene data; docs/scene-data.md describes the notation. It works in passes: the tree and its
// components, then their fields, so that a reference may point anywhere, then each component's Validate.
class Loader {
public:
    static void BuildScene(const Data& scene, SceneObject& root);
    static void BuildTemplate(const Data& object, SceneObject& root);

private:
    struct Blueprint;

    struct Pending {
        Component* component;
        const Data* fields;
    };

    explicit Loader(SceneObject& top);
    ~Loader();

    void Load(const Blueprint& blueprint);
    void Build(const Blueprint& blueprint, SceneObject& object);
    static void SetProperty(const Data& property, SceneObject& object);

    SceneObject* m_OuterTop;
    std::vector<Pending> m_Pending;
};

}  // namespace Engine
