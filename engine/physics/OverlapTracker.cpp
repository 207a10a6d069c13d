/*
 * Place files each collider under its layer, as a trigger or a solid. FindBegun compares the
 * groups whose layers meet, empties them, and returns the pairs that the call before did not find.
 * Colliders must therefore be placed again before each call: one left out loses its overlaps, and
 * they count as new when it returns.
 */
#include "engine/physics/OverlapTracker.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// One bit of a mask for each.
constexpr std::size_t BatchSize = 64;

}  // namespace

OverlapTracker::Strips::Strips(float center, float reach) {
    // Negative strips wrap round as unsigned, which keeps the remainder right because 64 divides
    // the range of unsigned. A center of 63.5 with a reach of 1 gives 62 to 64, so first is 62,
    // count is 3, and the strips are 62, 63 and 0.
    const auto low = static_cast<unsigned>(Truncate(center - reach));
    const auto high = static_cast<unsigned>(Truncate(center + reach));
    first = static_cast<std::uint8_t>(low % Count);
    // A shape wider than the pattern gets all 64 strips, each once.
    count = static_cast<std::uint8_t>(std::min(high - low, Count - 1) + 1);
}

void OverlapTracker::Strips::Mark(Masks& masks, std::uint64_t bit) const {
    for (unsigned i = 0; i < count; ++i) masks[(first + i) % Count] |= bit;
}

std::uint64_t OverlapTracker::Strips::Gather(const Masks& masks) const {
    // Most shapes touch one strip or two at random, which a loop over all of them would keep mispredicting.
    std::uint64_t bits = masks[first] | masks[(first + count - 1u) % Count];
    // The first and last strips are read above, so this adds only those between: none for a count
    // of 1 or 2, and first + 1 for a count of 3.
    for (unsigned i = 2; i < count; ++i) bits |= masks[(first + i - 1) % Count];
    return bits;
}

OverlapTracker::Entry::Entry(Collider& placed, std::uint64_t number)
    : shape(placed.WorldShape()),
      columns(shape.center.x, shape.Reach({1, 0})),
      rows(shape.center.y, shape.Reach({0, 1})),
      serial(number),
      collider(&placed) {}

void OverlapTracker::Place(Collider& collider, std::uint64_t serial) {
    auto& groups = collider.IsTrigger() ? m_Triggers : m_Solids;
    groups[collider.Owner().Layer()].emplace_back(collider, serial);
}

std::span<const OverlapTracker::Overlap> OverlapTracker::FindBegun(const LayerMatrix& matrix) {
    std::swap(m_Previous, m_Current);
    m_Current.clear();
    for (int layer = 0; layer < Layers::Count; ++layer) {
        if (m_Triggers[layer].empty()) continue;
        for (int other = 0; other < Layers::Count; ++other) {
            if (!matrix.Meet(layer, other)) continue;
            Compare(m_Triggers[layer], m_Solids[other]);
            // Two trigger layers come up in both orders, so they are compared only in one. This
            // relies on the matrix being symmetric.
            if (other >= layer) Compare(m_Triggers[layer], m_Triggers[other]);
        }
    }
    for (Group& group : m_Triggers) group.clear();
    for (Group& group : m_Solids) group.clear();

    m_Begun.clear();
    // The difference needs both lists sorted alike; m_Previous was sorted here in the call before.
    std::ranges::sort(m_Current, {}, &Overlap::serials);
    std::ranges::set_difference(m_Current, m_Previous, std::back_inserter(m_Begun), {}, &Overlap::serials,
                                &Overlap::serials);
    return m_Begun;
}

void OverlapTracker::Compare(const Group& one, const Group& other) {
    // The smaller group is split into batches, as each batch walks the whole of the other group.
    if (one.size() > other.size()) return Compare(other, one);
    for (std::size_t begin = 0; begin < one.size(); begin += BatchSize) {
        CompareBatch(std::span(one).subspan(begin, std::min(BatchSize, one.size() - begin)), other, &one == &other);
    }
}

// Each strip gets a mask of the batch's members that touch it. Only those that share both a column and a row with
// one of the many are tested against it.
void OverlapTracker::CompareBatch(std::span<const Entry> batch, const Group& many, bool sameGroup) {
    Strips::Masks columns{};
    Strips::Masks rows{};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i].columns.Mark(columns, std::uint64_t{1} << i);
        batch[i].rows.Mark(rows, std::uint64_t{1} << i);
    }
    for (const Entry& entry : many) {
        // Each turn takes the lowest set bit and clears it, so 1010 in binary tests members 1 and
        // 3. Strips repeat, so shapes 64 units apart can share them, and the exact test below is
        // still needed.
        for (auto near = entry.columns.Gather(columns) & entry.rows.Gather(rows); near != 0; near &= near - 1) {
            const Entry& candidate = batch[std::countr_zero(near)];
            // Within one group an entry meets itself and each pair turns up twice; only the turn
            // with the lower serial as candidate counts.
            if (sameGroup && candidate.serial >= entry.serial) continue;
            if (!entry.shape.Overlaps(candidate.shape)) continue;
            // Ordering by serial gives a pair the same key in every step, whichever group was
            // batched.
            const Entry& older = candidate.serial < entry.serial ? candidate : entry;
            const Entry& newer = candidate.serial < entry.serial ? entry : candidate;
            m_Current.push_back({{older.serial, newer.serial}, older.collider, newer.collider});
        }
    }
}

}  // namespace Engine
