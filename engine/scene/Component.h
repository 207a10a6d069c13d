#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Description.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class SceneObject;
struct ComponentType;

// A behaviour on a scene object. Overrides of the hooks are public, since only the types that override a recurring
// hook are visited for it. An exception that leaves a hook is reported and ends that call alone.
class Component : public Object {
public:
    // Lists the scene-set fields and named handlers. An override calls its base first, unless that is this class.
    virtual void Describe(Description&) {}
    // Refuses bad scene data through Require. It runs once the whole scene or template has been read.
    virtual void Validate() const {}

    // When the object is first active in the hierarchy, with every field set, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first OnPhysicsStep or OnFrame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    // A collider on this object, or one that belongs to this object's body, began to overlap `other`.
    virtual void OnTrigger(Collider& /*other*/) {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // Once a frame, for the immediate-mode widgets of debug panels.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& Owner() const { return *m_Owner; }
    std::string_view TypeName() const;
    const Description& GetDescription() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_Live; }

    // Runs the routine up to its first wait. It ends when this component's object is deactivated or destroyed, and
    // does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

private:
    friend class Cloner;
    friend class Loader;
    friend class Routines;
    friend class Scene;
    friend class SceneObject;

    // Calls the hooks that bring the component in line with its own and its object's state.
    void Refresh();
    void Finish();

    SceneObject* m_Owner = nullptr;
    const ComponentType* m_Type = nullptr;
    std::vector<RoutineHandle> m_Routines;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Finished = false;
};

enum class Hook { PhysicsStep, Frame, LateFrame, Gui, Count };

// What the engine knows of a class of components.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)();
    const Description& (*describe)(Component&);
    bool starts;
    std::array<bool, static_cast<std::size_t>(Hook::Count)> uses;

    template <class T>
    static const ComponentType& Of() {
        using Inherited = void (Component::*)();
        static const ComponentType type{
            NameOf(typeid(T)),
            [] { return std::unique_ptr<Component>(new T()); },
            [](Component& instance) -> const Description& { return Description::Of(static_cast<T&>(instance)); },
            !std::is_same_v<decltype(&T::OnStart), Inherited>,
            {!std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>, !std::is_same_v<decltype(&T::OnFrame), Inherited>,
             !std::is_same_v<decltype(&T::OnLateFrame), Inherited>, !std::is_same_v<decltype(&T::OnGui), Inherited>}};
        return type;
    }

    // With its namespace, as "Engine::Button".
    static std::string NameOf(const std::type_info& type);

    static void Register(const ComponentType& type);
    // By its class name, which needs its namespace only when two registered classes share it.
    static const ComponentType& Named(std::string_view name, const Data& where);
};

// Lets scene data name these classes.
template <class... Types>
void Register() {
    (ComponentType::Register(ComponentType::Of<Types>()), ...);
}

}  // namespace Engine
