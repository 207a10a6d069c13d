#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

// Where an object stands relative to its parent.
struct Transform {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

// A node of the scene or of a template. Scene::Create and Instantiate make them, and Destroy ends them.
class SceneObject final : public Object {
public:
    // Which placement survives a change of parent.
    enum class Keep { Local, World };
    // Whether a search looks into children that are switched off.
    enum class Search { ActiveOnly, All };

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // From the top of the scene, as "UI/Lobby/LobbyWindow".
    std::string Path() const;
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool IsActive() const { return m_Active; }
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // Destroy has been called on this object itself.
    bool IsDoomed() const { return m_Doomed; }

    // Hierarchy. A null parent is the top of the scene.
    SceneObject* Parent() const { return m_Parent && !m_Parent->m_IsSceneRoot ? m_Parent : nullptr; }
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // Null for an index out of range.
    SceneObject* Child(int index) const;
    // A copy, so the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by its path, active or not.
    SceneObject* Find(std::string_view path) const;

    // Placement relative to the parent.
    const Transform& Local() const { return m_Local; }
    const Vector3& LocalPosition() const { return m_Local.position; }
    const Quaternion& LocalRotation() const { return m_Local.rotation; }
    const Vector3& LocalScale() const { return m_Local.scale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_Local.rotation); }
    void SetLocalPosition(const Vector3& position) { Move().position = position; }
    void SetLocalRotation(const Quaternion& rotation) { Move().rotation = rotation; }
    void SetLocalScale(const Vector3& scale) { m_Local.scale = scale; }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    // Adds to the turn about the object's own z axis.
    void Turn(float degrees) { SetLocalRotation(glm::normalize(m_Local.rotation * FromAngle(degrees))); }

    // Placement in the world.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // Whatever moves or turns during a physics step is drawn part of the way, so motion is smooth at any time scale.
    Matrix DrawnMatrix() const;
    Vector3 DrawnPosition() const { return DrawnMatrix()[3]; }

    // On an active object the component is created at once, with its defaults.
    template <class T>
    T& AddComponent() {
        Component& component = Attach(ComponentType::Of<T>());
        component.Refresh();
        return static_cast<T&>(component);
    }

    // T may be any class, also an interface that is no component. Searches of a hierarchy begin with this object.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        T* match = GetComponent<T>();
        for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child) {
            if (search == Search::All || (*child)->m_Active) match = (*child)->GetComponentInChildren<T>(search);
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !m_Parent ? match : m_Parent->GetComponentInParent<T>();
    }

    // For walks that must not allocate. A component added meanwhile comes last.
    int ComponentCount() const { return static_cast<int>(m_Components.size()); }
    Component& ComponentAt(int index) const { return *m_Components[index]; }

    // Calls the handler of that name on each component that has one, and tells whether any had.
    bool SendMessage(std::string_view handler, const Argument& argument = {});

private:
    friend class Cloner;
    friend class Loader;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const auto& child : m_Children) {
            if (search == Search::All || child->m_Active) child->CollectBelow(found, search);
        }
    }

    Component& Attach(const ComponentType& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    Transform& Move();

    Transform m_Local;
    SceneObject* m_Parent = nullptr;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Doomed = false;
    bool m_IsSceneRoot = false;

    long long m_PlacedInStep;
    long long m_MovedInStep = -1;
    Vector3 m_PositionBeforeStep{0};
    Quaternion m_RotationBeforeStep{1, 0, 0, 0};

    std::string m_Name;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

// Copies a template or a scene object, with the described fields of its components, under `parent`. The copy keeps
// the original's name and local placement, unless it is given a place in the world. Its OnCreate hooks run inside.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vector3& position);
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vector3& position,
                         const Quaternion& rotation);

// Takes effect at the end of the frame or physics step. Null is ignored.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// After `seconds` of game time, whether or not the object is active.
void DestroyAfter(SceneObject* object, float seconds);

}  // namespace Engine
