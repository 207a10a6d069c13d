#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Tessary {

// The player or enemy whose body a touched collider belongs to, or null.
template <class Actor>
Actor* ActorOf(const Engine::Collider& contact) {
    const Engine::Rigidbody* body = contact.AttachedBody();
    return body ? body->Owner().GetComponent<Actor>() : nullptr;
}

}  // namespace Tessary
