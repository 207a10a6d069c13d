#include "tools/playtest/Interface.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"

namespace Playtest {
namespace {

Engine::SceneObject* Lookup(const std::string& path) {
    return Engine::Scene::Find(path == "." ? "UI" : "UI/" + path);
}

}  // namespace

Engine::SceneObject& FindInterface(const std::string& path) {
    Engine::SceneObject* object = Lookup(path);
    if (!object) throw std::runtime_error(fmt::format("the interface has no '{}'", path));
    return *object;
}

bool IsOnShow(const std::string& path) {
    const Engine::SceneObject* object = Lookup(path);
    return object && object->IsActiveInHierarchy();
}

}  // namespace Playtest
