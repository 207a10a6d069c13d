#pragma once

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
struct LayerMatrix;

// The physics step: bodies move, solid colliders push each other, and then the overlaps that began are reported.
//
// An overlap is reported when the layers meet, one collider is a trigger, and the two do not share a body. The order
// is that in which the colliders were switched on. An overlap is dropped when, by its turn, a handler has switched
// off or destroyed either side, so what is picked up is picked up once.
class Physics {
private:
    friend class Application;
    friend class Collider;
    friend class PhysicsSettings;
    friend class Rigidbody;

    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void SetLayerMatrix(const LayerMatrix& matrix);

    static void Step();
    static void ReportOverlaps();
    static void Reset();

    template <class T>
    static void Enlist(std::vector<T*>& list, T& member);
    template <class T>
    static void Delist(std::vector<T*>& list, T& member);
};

}  // namespace Engine
