/*
 * Keeps the enabled bodies and colliders in one World, made at first use, and runs the step over
 * them. The solver goes first, then the colliders that could matter are placed in the tracker, and
 * last the handlers hear of the overlaps that began. Each member stores its own slot in its list,
 * so it can leave without a search.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Fault.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct World {
    // Declared before the solver, which is constructed from it.
    LayerMatrix matrix;
    Solver solver{matrix};
    OverlapTracker overlaps;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    std::uint64_t lastSerial = 0;
};

std::optional<World> s_World;

World& TheWorld() {
    return s_World ? *s_World : s_World.emplace();
}

// An object is dying as soon as any of its ancestors is doomed.
bool IsDying(const SceneObject* object) {
    return object && (object->IsDoomed() || IsDying(object->Parent()));
}

void Tell(const SceneObject& object, Collider& other) {
    // The count is taken before any handler runs, so components that handlers add do not lengthen
    // the loop.
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled()) Guarded(component.TypeName(), [&] { component.OnTrigger(other); });
    }
}

void TellSide(const Collider& own, const Rigidbody* body, Collider& other) {
    Tell(own.Owner(), other);
    // A collider below its body is reported to both objects; one on the body's own object is
    // reported once.
    if (body && &body->Owner() != &own.Owner()) Tell(body->Owner(), other);
}

}  // namespace

template <class T>
void Physics::Enlist(std::vector<T*>& list, T& member) {
    member.m_Slot = list.size();
    list.push_back(&member);
}

template <class T>
void Physics::Delist(std::vector<T*>& list, T& member) {
    // The last member takes over the leaver's slot, so the order changes: removing B from A, B, C
    // leaves A, C, with C in slot 1. When the leaver is itself last, the first two lines change
    // nothing.
    list.back()->m_Slot = member.m_Slot;
    list[member.m_Slot] = list.back();
    list.pop_back();
}

void Physics::Add(Rigidbody& body) {
    Enlist(TheWorld().bodies, body);
}

void Physics::Remove(Rigidbody& body) {
    Delist(TheWorld().bodies, body);
    TheWorld().solver.Release(body);
}

void Physics::Add(Collider& collider) {
    Enlist(TheWorld().colliders, collider);
    // Counted up before use, so the first serial is 1 and 0 stays free to mean switched off.
    collider.m_Serial = ++TheWorld().lastSerial;
}

void Physics::Remove(Collider& collider) {
    Delist(TheWorld().colliders, collider);
    collider.m_Serial = 0;
    Solver::Release(collider);
}

void Physics::SetLayerMatrix(const LayerMatrix& matrix) {
    TheWorld().matrix = matrix;
    for (Collider* collider : TheWorld().colliders) Solver::Release(*collider);
}

void Physics::Step() {
    World& world = TheWorld();
    world.solver.Step(world.bodies, world.colliders);

    // Every overlap needs a trigger, so a solid is looked at only where a trigger could meet it, and a trigger only
    // where anything could. A crowd that no skill reaches costs nothing here.
    std::uint32_t triggerLayers = 0;
    std::uint32_t anyLayers = 0;
    for (const Collider* collider : world.colliders) {
        const std::uint32_t bit = 1u << collider->Owner().Layer();
        anyLayers |= bit;
        if (collider->IsTrigger()) triggerLayers |= bit;
    }
    std::array<bool, Layers::Count> solidsMeet{};
    std::array<bool, Layers::Count> triggersMeet{};
    for (int layer = 0; layer < Layers::Count; ++layer) {
        // With triggers only on layer 3, triggerLayers is 8, and solids are placed only from
        // layers whose row has bit 3 set.
        solidsMeet[layer] = (world.matrix.rows[layer].bits & triggerLayers) != 0;
        triggersMeet[layer] = (world.matrix.rows[layer].bits & anyLayers) != 0;
    }
    for (Collider* collider : world.colliders) {
        const int layer = collider->Owner().Layer();
        if (collider->IsTrigger() ? triggersMeet[layer] : solidsMeet[layer]) {
            world.overlaps.Place(*collider, collider->m_Serial);
        }
    }
    ReportOverlaps();
}

// Nothing is freed before the step ends, so the pointers outlast whatever the handlers do.
void Physics::ReportOverlaps() {
    for (const OverlapTracker::Overlap& overlap : TheWorld().overlaps.FindBegun(TheWorld().matrix)) {
        Collider& older = *overlap.older;
        Collider& newer = *overlap.newer;
        // An earlier handler may have switched a collider off, which makes its serial 0, or off
        // and on again, which gives it a new one. Neither matches the serials found.
        if (overlap.serials != std::pair(older.m_Serial, newer.m_Serial)) continue;
        if (IsDying(&older.Owner()) || IsDying(&newer.Owner())) continue;

        const Rigidbody* olderBody = older.AttachedBody();
        const Rigidbody* newerBody = newer.AttachedBody();
        // Two colliders without a body both have null here, and their overlap still counts.
        if (olderBody && olderBody == newerBody) continue;
        TellSide(older, olderBody, newer);
        TellSide(newer, newerBody, older);
    }
}

void Physics::Reset() {
    // Bodies and colliders must have been removed before this, as Delist uses slots in the lists
    // that go with it. The next use starts an empty World.
    s_World.reset();
}

}  // namespace Engine
