/*
 * Holds the tree of live objects and the queues around it: users of each hook, components awaiting
 * OnStart, and whatever is to be destroyed. Load builds into a staging tree and moves the objects
 * below the root once that has succeeded. Run starts waiting components before it calls a hook.
 * The Doom methods only queue, and DestroyDoomed later does the work and then any due reload. The
 * queues hold handles that are tested for null, so an entry may outlast its target.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>

#include "engine/scene/Fault.h"
#include "engine/scene/Loader.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Run and Enrol index by hook number, so this order must match the values of Hook and the `uses`
// flags.
constexpr std::array HookMethods = {&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame,
                                    &Component::OnGui};

constexpr std::size_t FetchAhead = 4;

std::unique_ptr<SceneObject> s_Root;
// For each hook, the components that use it, in creation order. Run drops the destroyed ones.
std::array<std::vector<Handle<Component>>, HookMethods.size()> s_Users;
std::vector<Handle<Component>> s_Starting;
std::vector<Handle<SceneObject>> s_DoomedObjects;
std::vector<Handle<Component>> s_DoomedComponents;
// Sorted by due game time, so the next one is at the front. Several may share a time.
std::multimap<double, Handle<SceneObject>> s_DoomedLater;
Data s_LastScene;
std::vector<Handle<SceneObject>> s_LastLoaded;
std::vector<Handle<SceneObject>> s_Kept;
bool s_ReloadDue = false;

}  // namespace

void Scene::Load(const std::string& file) {
    // "scenes/lobby/main.yaml" gives "scenes/lobby/resources". Without a slash, npos + 1 wraps to
    // 0 and leaves plain "resources".
    Resources::AddFolder(file.substr(0, file.rfind('/') + 1) + "resources");
    Load(Data::ReadFile(file));
}

void Scene::Load(const Data& scene) {
    SceneObject staging("");
    staging.m_IsSceneRoot = true;
    Loader::BuildScene(scene, staging);

    // Reached only if BuildScene did not throw, so a failed load leaves the current objects in
    // place.
    s_LastScene = Data(scene);
    s_LastLoaded.clear();
    for (const auto& object : staging.m_Children) s_LastLoaded.emplace_back(*object);

    std::vector<Component*> affected;
    // All objects are in the tree and have their activity set before the first Refresh, so a hook
    // can find objects from later in the file.
    for (auto& object : staging.m_Children) Root().Adopt(std::move(object)).SpreadActivity(true, affected);
    for (Component* component : affected) component->Refresh();
}

void Scene::KeepOnReload(SceneObject& object) {
    s_Kept.emplace_back(object);
}

void Scene::Reload() {
    for (SceneObject* object : s_Kept) {
        if (!object) continue;
        std::erase(s_LastLoaded, object);
        // Takes the object out of any loaded branch, which would otherwise carry it along when
        // destroyed.
        object->SetParent(nullptr);
    }
    for (SceneObject* object : s_LastLoaded) Destroy(object);
    s_ReloadDue = !s_LastScene.IsNull();
}

SceneObject& Scene::Root() {
    if (!s_Root) {
        s_Root = std::make_unique<SceneObject>("");
        s_Root->m_IsSceneRoot = true;
        // Set directly, since RefreshActivity would find no parent and make the root inactive.
        s_Root->m_ActiveInHierarchy = true;
    }
    return *s_Root;
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    SceneObject& object = (parent ? *parent : Root()).Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.RefreshActivity();
    return object;
}

void Scene::Enrol(Component& component) {
    for (std::size_t hook = 0; hook < s_Users.size(); ++hook) {
        if (component.m_Type->uses[hook]) s_Users[hook].emplace_back(component);
    }
}

void Scene::QueueStart(Component& component) {
    if (component.m_Type->starts) {
        s_Starting.emplace_back(component);
    } else {
        // Run skips components that have not started, so one without an OnStart counts as started
        // at once.
        component.m_Started = true;
    }
}

// What an OnStart creates is started in the same pass. A component switched off meanwhile is queued again later.
void Scene::RunStarts() {
    for (std::size_t i = 0; i < s_Starting.size(); ++i) {
        Component* component = s_Starting[i];
        // The order matters: a component that is not live keeps m_Started false, so it can still
        // start later. Setting the flag before the call makes a second entry harmless.
        if (!component || !component->m_Live || std::exchange(component->m_Started, true)) continue;
        Guarded(component->TypeName(), [component] { component->OnStart(); });
    }
    s_Starting.clear();
}

void Scene::Run(Hook hook) {
    RunStarts();
    const auto method = HookMethods[static_cast<std::size_t>(hook)];
    auto& users = s_Users[static_cast<std::size_t>(hook)];
    std::erase_if(users, [](const Handle<Component>& user) { return !user; });
    // Components enrolled by a hook wait for the next Run. The handles checked above stay good,
    // since Destroy only queues.
    for (std::size_t i = 0, count = users.size(); i < count; ++i) {
        // A crowd's components lie all over the memory, and waiting for each is much of what a frame costs.
        if (i + FetchAhead < count) __builtin_prefetch(users[i + FetchAhead].Get());
        Component& component = *users[i];
        if (component.m_Live && component.m_Started) Guarded(component.TypeName(), [&] { (component.*method)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : FindComponents<Component>()) {
        if (component->m_Created) Guarded(component->TypeName(), [&] { call(*component); });
    }
}

void Scene::Doom(SceneObject& object) {
    // Templates lie outside the root's tree, so they are refused too.
    if (!object.IsWithin(Root()) || &object == &Root()) throw std::logic_error("only a scene object can be destroyed");
    if (!std::exchange(object.m_Doomed, true)) s_DoomedObjects.emplace_back(object);
}

void Scene::Doom(Component& component) {
    s_DoomedComponents.emplace_back(component);
}

void Scene::DoomAt(SceneObject& object, double time) {
    s_DoomedLater.emplace(time, object);
}

// What the last hooks of one object destroy goes in the same pass.
void Scene::DestroyDoomed() {
    while (!s_DoomedLater.empty() && s_DoomedLater.begin()->first <= Time::PreciseNow()) {
        Destroy(s_DoomedLater.extract(s_DoomedLater.begin()).mapped());
    }
    // Each list is taken out before it is walked, so whatever the hooks doom lands in a fresh
    // list, and the loop goes round again.
    while (!s_DoomedObjects.empty() || !s_DoomedComponents.empty()) {
        for (Component* component : std::exchange(s_DoomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            std::erase_if(component->Owner().m_Components, [&](const auto& own) { return own.get() == component; });
        }
        for (SceneObject* object : std::exchange(s_DoomedObjects, {})) {
            if (!object) continue;
            FinishBranch(*object);
            // The returned owner is discarded, which frees the object and its branch. A child that
            // was queued as well then reads as null.
            object->Detach();
        }
    }
    if (std::exchange(s_ReloadDue, false)) Load(std::exchange(s_LastScene, {}));
}

// Every OnDisable runs before the first OnDestroy, and the branch is whole until the last has returned.
void Scene::FinishBranch(SceneObject& object) {
    object.SetActive(false);
    // Search::All also reaches components below children that were already switched off.
    for (Component* component : object.GetComponentsInChildren<Component>(SceneObject::Search::All)) {
        component->Finish();
    }
}

// Last created, first destroyed, so that a manager outlives what was built on it.
void Scene::Clear() {
    // Forgotten first, so that the DestroyDoomed calls below cannot load the scene again.
    s_LastScene = {};
    s_Kept.clear();
    s_ReloadDue = false;
    // With no children left the index is -1, for which Child returns null.
    while (SceneObject* last = Root().Child(Root().ChildCount() - 1)) {
        Destroy(last);
        DestroyDoomed();
    }
    s_Root.reset();
    s_Users = {};
    s_Starting.clear();
    s_DoomedLater.clear();
}

}  // namespace Engine
