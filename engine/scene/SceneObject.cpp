/*
 * Implements the object tree: ownership, activity, placement, messages and copying. A parent owns
 * its children, and a change of parent is a Detach followed by an Adopt. Activity in the hierarchy
 * is stored and spread down the branch when it changes, whereas world placement is worked out on
 * demand through the parents. The local position and rotation setters go through Move, which keeps
 * the values from before a physics step for DrawnMatrix to blend. Cloner copies whole branches,
 * and the Destroy functions pass their targets to Scene's queues.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// An axis of no extent cannot be undone, and gives 0.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    // (6, 4, 2) by a scale of (2, 0, 1) gives (3, 0, 2).
    Vector3 result(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) result[axis] = value[axis] / scale[axis];
    }
    return result;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_PlacedInStep(Time::StepCount()), m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    EndLife();
}

std::string SceneObject::Path() const {
    // Parent() hides the scene root, so a path has no leading slash.
    return Parent() ? Parent()->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) throw std::out_of_range("there is no layer " + std::to_string(layer));
    m_Layer = layer;
}

void SceneObject::SetActive(bool active) {
    m_Active = active;
    RefreshActivity();
}

// The whole branch changes state before its first hook runs, so each hook sees a settled hierarchy.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    // An object without a parent, such as a template, counts as inactive, so its components are
    // not activated.
    SpreadActivity(m_Parent && m_Parent->m_ActiveInHierarchy, affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    // If the result is unchanged, so is everything below. Switching off a child of an inactive
    // parent therefore changes only m_Active.
    if (m_ActiveInHierarchy == (parentActive && m_Active)) return;
    m_ActiveInHierarchy = !m_ActiveInHierarchy;
    // An object's components come before those of its children, so the hooks of a parent run
    // first.
    for (const auto& component : m_Components) affected.push_back(component.get());
    for (const auto& child : m_Children) child->SpreadActivity(m_ActiveInHierarchy, affected);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : Scene::Root();
    if (&newParent == m_Parent) return;
    // Refuses the scene root and templates, which have no parent, and a parent from the object's
    // own branch, which would close a cycle.
    if (!m_Parent || newParent.IsWithin(*this)) throw std::logic_error("'" + m_Name + "' cannot take that parent");

    if (keep == Keep::World) {
        // Worked out before Detach, while the old parents still count. Under a plain parent at
        // (10, 0, 0), an object at world (12, 0, 0) gets the local position (2, 0, 0). The
        // conjugate inverts a rotation only if it has unit length.
        m_Local = {newParent.InverseTransformPoint(Position()), glm::conjugate(newParent.Rotation()) * Rotation(),
                   Unscale(WorldScale(), newParent.WorldScale())};
    }
    // Positions from before the step were relative to the old parent, so DrawnMatrix must not
    // blend from them.
    m_PlacedInStep = Time::StepCount();
    newParent.Adopt(Detach());
    RefreshActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_Parent = this;
    return *m_Children.emplace_back(std::move(child));
}

// The caller receives ownership: dropping the result destroys the object. It must have a parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    // Moved out first, since erasing the slot would otherwise delete the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(m_Parent, nullptr)->m_Children.erase(place);
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (m_Parent && m_Parent->IsWithin(ancestorOrSelf));
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    // The others keep their order. In A B C D, moving B to 3 gives A C D B, and moving D to 1
    // gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        // Siblings may share a name, so if the rest of the path is not below the first match, the
        // next one is tried.
        if (SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Vector3 SceneObject::Position() const {
    if (!Parent()) return m_Local.position;
    // Most children sit at their parent's origin, where its turn and scale do not matter.
    return m_Local.position == Vector3(0) ? m_Parent->Position() : m_Parent->TransformPoint(m_Local.position);
}

Quaternion SceneObject::Rotation() const {
    return Parent() ? m_Parent->Rotation() * m_Local.rotation : m_Local.rotation;
}

Vector3 SceneObject::WorldScale() const {
    // Multiplies axis by axis, without regard to rotations in between.
    return Parent() ? m_Parent->WorldScale() * m_Local.scale : m_Local.scale;
}

void SceneObject::SetPosition(const Vector3& position) {
    // Goes through the local setter, so that Move records the change.
    SetLocalPosition(Parent() ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    for (const SceneObject* object = this; object; object = object->Parent()) {
        const Transform& transform = object->m_Local;
        // Scale, then turn, then shift, from this object upwards. With scale 2, a quarter turn
        // about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
        // finally (5, 2, 0).
        local *= transform.scale;
        if (transform.rotation != Quaternion(1, 0, 0, 0)) local = transform.rotation * local;
        local += transform.position;
    }
    return local;
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    // Undoes the steps of TransformPoint in reverse, beginning with the topmost parent: (5, 2, 0)
    // from the example there goes back through (0, 2, 0) and (2, 0, 0) to (1, 0, 0).
    Vector3 point = (Parent() ? m_Parent->InverseTransformPoint(world) : world) - m_Local.position;
    if (m_Local.rotation != Quaternion(1, 0, 0, 0)) point = glm::conjugate(m_Local.rotation) * point;
    return m_Local.scale == Vector3(1) ? point : Unscale(point, m_Local.scale);
}

// Remembers where a physics step found the object. A move between steps is a jump, and is drawn as one.
Transform& SceneObject::Move() {
    if (!Time::IsInPhysicsStep()) {
        m_MovedInStep = -1;
    } else if (m_MovedInStep != Time::StepCount()) {
        // Only the first move in a step stores the start, so several moves in one step are blended
        // as one. The caller writes through the returned reference afterwards.
        m_MovedInStep = Time::StepCount();
        m_PositionBeforeStep = m_Local.position;
        m_RotationBeforeStep = m_Local.rotation;
    }
    return m_Local;
}

Matrix SceneObject::DrawnMatrix() const {
    Transform drawn = m_Local;
    // An object created or given a new parent in this step has no usable start, and is drawn where
    // it is. Otherwise a move from 0 to 1 is drawn at 0.25 for a fraction of 0.25.
    if (m_MovedInStep == Time::StepCount() && m_MovedInStep != m_PlacedInStep) {
        const float fraction = Time::StepFraction();
        // q and -q are the same rotation. Negating one when the dot product is negative makes the
        // blend take the shorter way round.
        const bool opposed = glm::dot(m_RotationBeforeStep, drawn.rotation) < 0;
        drawn.position = Lerp(m_PositionBeforeStep, drawn.position, fraction);
        drawn.rotation =
            glm::normalize(Lerp(m_RotationBeforeStep, opposed ? -drawn.rotation : drawn.rotation, fraction));
    }
    Matrix matrix = glm::mat4_cast(drawn.rotation);
    // Scaling the columns of the rotation applies the scale before the turn, as TransformPoint
    // does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= drawn.scale[axis];
    matrix[3] = Vector4(drawn.position, 1);
    // Uses the parent's drawn matrix, so a child keeps its place on a parent that is itself
    // blended.
    return Parent() ? m_Parent->DrawnMatrix() * matrix : matrix;
}

// Creates and links the component but runs no hook. The caller follows up with Refresh, directly
// or through RefreshActivity.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *m_Components.emplace_back(type.create());
    component.m_Owner = this;
    component.m_Type = &type;
    return component;
}

bool SceneObject::SendMessage(std::string_view handler, const Argument& argument) {
    bool received = false;
    // Walks a copied list, so a handler may add components to this object. Those do not get the
    // message.
    for (Component* component : GetComponents<Component>()) {
        const Description::NamedHandler* found = component->GetDescription().FindHandler(handler);
        // A handler without an `accepts` test takes any argument.
        if (!found || (found->accepts && !found->accepts(argument))) continue;
        found->call(*component, argument);
        received = true;
    }
    return received;
}

// Copies in two passes, so that a reference can find the copy of a target that comes later in the tree.
class Cloner {
public:
    static SceneObject& Clone(const SceneObject& original, SceneObject* parent, const Vector3* position,
                              const Quaternion* rotation) {
        std::unique_ptr<SceneObject> made = CopyStructure(original);
        CopyFields(original);
        // Clears the links before any hook runs, so an Instantiate inside an OnCreate does not
        // meet those of this copy.
        Forget(original);

        SceneObject& copy = (parent ? *parent : Scene::Root()).Adopt(std::move(made));
        // Placed before activity is refreshed, so that OnCreate already sees the final position.
        if (position) copy.SetPosition(*position);
        if (rotation) copy.SetRotation(*rotation);
        copy.RefreshActivity();
        return copy;
    }

private:
    static std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.m_Name);
        // The links from originals to copies are kept on the original itself until Forget, which
        // is why one Clone must finish its passes before another uses the same branch.
        original.m_Copy = copy.get();
        copy->m_Local = original.m_Local;
        copy->m_Layer = original.m_Layer;
        copy->m_Active = original.m_Active;
        copy->m_Components.reserve(original.m_Components.size());
        for (const auto& component : original.m_Components) {
            Component& twin = copy->Attach(*component->m_Type);
            twin.m_Enabled = component->m_Enabled;
            component->m_Copy = &twin;
        }
        for (const auto& child : original.m_Children) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    static void CopyFields(const SceneObject& original) {
        for (const auto& component : original.m_Components) {
            // dynamic_cast to void* gives the start of the complete object, which can differ from
            // the Component address when a class has several bases.
            component->GetDescription().Copy(dynamic_cast<void*>(component.get()),
                                             dynamic_cast<void*>(component->m_Copy));
        }
        for (const auto& child : original.m_Children) CopyFields(*child);
    }

    static void Forget(const SceneObject& original) {
        original.m_Copy = nullptr;
        for (const auto& component : original.m_Components) component->m_Copy = nullptr;
        for (const auto& child : original.m_Children) Forget(*child);
    }
};

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    // Null for position and rotation keeps the copied local placement.
    return Cloner::Clone(original, parent, nullptr, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vector3& position) {
    return Cloner::Clone(original, parent, &position, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vector3& position,
                         const Quaternion& rotation) {
    return Cloner::Clone(original, parent, &position, &rotation);
}

void Destroy(SceneObject* object) {
    if (object) Scene::Doom(*object);
}

void Destroy(Component* component) {
    if (component) Scene::Doom(*component);
}

void DestroyAfter(SceneObject* object, float seconds) {
    // The due time is fixed now: 2 seconds asked for at 10 is stored as 12. Zero or less falls due
    // at the next DestroyDoomed.
    if (object) Scene::DoomAt(*object, Time::PreciseNow() + seconds);
}

}  // namespace Engine
