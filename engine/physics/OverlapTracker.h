#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Shape.h"

namespace Engine {

class Collider;

// Finds the overlaps that involve a trigger. Almost everything moves in every step, so it keeps no tree: it sorts the
// colliders by layer afresh and compares only the groups that meet.
class OverlapTracker {
public:
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Collider* older;
        Collider* newer;
    };

    // Enters a collider for the next FindBegun. Its serial is what it is known by from one step to the next.
    void Place(Collider& collider, std::uint64_t serial);
    // The overlaps that the previous call did not find, in order of their serials.
    std::span<const Overlap> FindBegun(const LayerMatrix& matrix);

private:
    // The strips of the plane, one unit wide, that a shape touches along one axis. They repeat every 64 units.
    struct Strips {
        static constexpr unsigned Count = 64;
        using Masks = std::array<std::uint64_t, Count>;

        Strips(float center, float reach);
        void Mark(Masks& masks, std::uint64_t bit) const;
        std::uint64_t Gather(const Masks& masks) const;

        std::uint8_t first;
        std::uint8_t count;
    };

    struct Entry {
        Entry(Collider& placed, std::uint64_t number);

        Shape shape;
        Strips columns;
        Strips rows;
        std::uint64_t serial;
        Collider* collider;
    };

    using Group = std::vector<Entry>;

    void Compare(const Group& one, const Group& other);
    void CompareBatch(std::span<const Entry> batch, const Group& many, bool sameGroup);

    std::array<Group, Layers::Count> m_Triggers;
    std::array<Group, Layers::Count> m_Solids;
    std::vector<Overlap> m_Current;
    std::vector<Overlap> m_Previous;
    std::vector<Overlap> m_Begun;
};

}  // namespace Engine
