#pragma once

#include "engine/scene/SceneObject.h"

namespace Zentri {

// The base of the framework's components. The engine already keeps a component's object, which is its transform too.
class CachedComponent : public Engine::Component {
public:
    Engine::SceneObject& transform() const { return Owner(); }
};

}  // namespace Zentri
