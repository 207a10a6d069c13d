#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// The one tree of live objects.
class Scene {
public:
    // Adds the file's objects and creates them in file order. A LoadError leaves no object behind.
    static void Load(const std::string& file);
    static void Load(const Data& scene);
    // Destroys what the last Load added and, once that has taken effect, loads it afresh.
    static void Reload();
    // A reload moves this object to the top of the scene instead of destroying it.
    static void KeepOnReload(SceneObject& object);

    // The nameless object that holds the top-level ones.
    static SceneObject& Root();
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject* Find(std::string_view path) { return Root().Find(path); }

    // The first, in hierarchy order.
    template <class T>
    static T* FindComponent(SceneObject::Search search = SceneObject::Search::ActiveOnly) {
        return Root().GetComponentInChildren<T>(search);
    }

    template <class T>
    static std::vector<T*> FindComponents(SceneObject::Search search = SceneObject::Search::ActiveOnly) {
        return Root().GetComponentsInChildren<T>(search);
    }

private:
    friend class Application;
    friend class Component;
    friend void Destroy(SceneObject*);
    friend void Destroy(Component*);
    friend void DestroyAfter(SceneObject*, float);

    static void Enrol(Component& component);
    static void QueueStart(Component& component);
    static void RunStarts();
    static void Run(Hook hook);
    // Calls every created component of an active object, enabled or not.
    static void Broadcast(const std::function<void(Component&)>& call);

    static void Doom(SceneObject& object);
    static void Doom(Component& component);
    static void DoomAt(SceneObject& object, double time);
    static void DestroyDoomed();
    static void FinishBranch(SceneObject& object);
    static void Clear();
};

}  // namespace Engine
