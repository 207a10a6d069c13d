#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "framework/core/extensions/Sequence.h"

namespace Zentri::EnumerableExtensions {

template <class Source, class T>
bool SafeContains(const Source& source, const T& argValue) {
    return std::find(source.begin(), source.end(), argValue) != source.end();
}

// The same length, and each element of either occurs in the other, however often.
template <class First, class Second>
bool ContainsEquals(const First& list1, const Second& list2) {
    return list1.size() == list2.size() &&
           std::ranges::all_of(list1, [&](const auto& value) { return SafeContains(list2, value); }) &&
           std::ranges::all_of(list2, [&](const auto& value) { return SafeContains(list1, value); });
}

// Over an enumerator of pointers or handles. Null passes, and what is no T throws std::bad_cast.
template <class T, class Enumerator>
class CastEnumerator {
public:
    explicit CastEnumerator(Enumerator source) : m_Source(std::move(source)) {}

    bool MoveNext() {
        if (!m_Source.MoveNext()) return false;
        m_Current = m_Source.Current() ? &dynamic_cast<T&>(*m_Source.Current()) : nullptr;
        return true;
    }

    T* Current() const { return m_Current; }

private:
    Enumerator m_Source;
    T* m_Current = nullptr;
};

template <class T, class Enumerator>
CastEnumerator<T, Enumerator> Cast(Enumerator iterator) {
    return CastEnumerator<T, Enumerator>(std::move(iterator));
}

// Shared, so that each walk of a shuffled sequence goes on where the last left off and gives another order.
using Generator = std::shared_ptr<Engine::RandomStream>;

// Copies the source at its first step, and draws one element a step.
template <class Source>
class ShuffleEnumerator {
public:
    ShuffleEnumerator(Source& source, Generator rng) : m_Source(&source), m_Generator(std::move(rng)) {}

    bool MoveNext() {
        if (m_Drawn == 0) m_Buffer.assign(m_Source->begin(), m_Source->end());
        const int count = static_cast<int>(m_Buffer.size());
        if (m_Drawn == count) return false;
        std::iter_swap(m_Buffer.begin() + m_Drawn, m_Buffer.begin() + m_Generator->Range(m_Drawn, count));
        ++m_Drawn;
        return true;
    }

    decltype(auto) Current() const { return m_Buffer.at(m_Drawn - 1); }

private:
    Source* m_Source;
    Generator m_Generator;
    std::vector<typename Source::value_type> m_Buffer;
    int m_Drawn = 0;
};

// The source must outlive the sequence.
template <class Source>
Sequence<ShuffleEnumerator<Source>> ShuffleIterator(Source& source, Generator rng) {
    return Sequence(ShuffleEnumerator<Source>(source, std::move(rng)));
}

template <class Source>
auto Shuffle(Source& source, Generator rng) {
    if (!rng) throw std::invalid_argument("rng");
    return ShuffleIterator(source, std::move(rng));
}

template <class Source>
auto Shuffle(Source& source, int Seed) {
    return Shuffle(source, std::make_shared<Engine::RandomStream>(Seed));
}

// The seed comes from the engine's stream, which the clock seeds unless a run is being replayed.
template <class Source>
auto Shuffle(Source& source) {
    return Shuffle(source, Engine::Random::Range(0, std::numeric_limits<int>::max()));
}

// Advances every routine by one step, and tells whether any goes on.
bool StepAll(std::span<Engine::SteppedRoutine> enumerators);
// Runs the routines side by side, one step a frame, until the last has ended.
Engine::Routine CoWaitEnumerators(std::vector<Engine::SteppedRoutine> enumerators);

}  // namespace Zentri::EnumerableExtensions
