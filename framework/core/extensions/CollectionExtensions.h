#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/Random.h"
#include "framework/core/extensions/Sequence.h"

namespace Zentri {

// For any standard container with an index. An index may be an enumerator.
namespace ArrayExtensions {

template <class Array>
using Element = typename Array::value_type;

template <class Array, class Index>
bool HasIndex(const Array& array, Index index) {
    return static_cast<std::size_t>(index) < array.size();
}

template <class Array, class Index>
Element<Array> SafeGetAt(const Array& array, Index index, Element<Array> defaultValue = {}) {
    return HasIndex(array, index) ? array[static_cast<std::size_t>(index)] : defaultValue;
}

template <class Array>
bool SafeSetAt(Array& array, int iIndex, Element<Array> argValue) {
    if (!HasIndex(array, iIndex)) return false;
    array[iIndex] = std::move(argValue);
    return true;
}

// -1 for an empty array.
template <class Array>
int ClampIndex(const Array& array, int iIndex) {
    return std::min(std::max(iIndex, 0), static_cast<int>(array.size()) - 1);
}

template <class Array>
Element<Array> ClampGetAt(const Array& array, int iIndex) {
    return SafeGetAt(array, ClampIndex(array, iIndex));
}

// Also true past the end.
template <class Array>
bool IsLastIndex(const Array& array, int iIndex) {
    return iIndex >= std::ssize(array) - 1;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

using ArrayExtensions::Element;
using ArrayExtensions::HasIndex;
using ArrayExtensions::SafeGetAt;

// -1 for an empty list.
template <class List>
int PickRandomIndex(const List& source) {
    return source.empty() ? -1 : Engine::Random::Range(0, static_cast<int>(source.size()));
}

template <class List>
Element<List> PickRandomElement(const List& source) {
    return SafeGetAt(source, PickRandomIndex(source));
}

// A negative index picks at random. An empty list gives the default; past the end of any other this throws.
template <class List>
Element<List> PopAt(List& source, int iIndex) {
    if (source.empty()) return {};
    if (iIndex < 0) iIndex = PickRandomIndex(source);
    Element<List> popped = std::move(source.at(iIndex));
    source.erase(source.begin() + iIndex);
    return popped;
}

template <class List>
void Swap(List& source, int indexA, int indexB) {
    if (indexA == indexB) return;
    if (!HasIndex(source, indexA)) throw std::out_of_range("indexA");
    if (!HasIndex(source, indexB)) throw std::out_of_range("indexB");
    std::iter_swap(source.begin() + indexA, source.begin() + indexB);
}

// Goes by position, so the current element may be removed during the walk.
template <class List>
class ReverseEnumerator {
public:
    explicit ReverseEnumerator(List& source) : m_Source(&source) {}

    bool MoveNext() {
        m_Index = std::min(m_Index, m_Source->size());
        if (m_Index == 0) return false;
        --m_Index;
        return true;
    }

    decltype(auto) Current() const { return m_Source->at(m_Index); }

private:
    List* m_Source;
    std::size_t m_Index = static_cast<std::size_t>(-1);
};

template <class List>
ReverseEnumerator<List> GetReverseEnumerator(List& source) {
    return ReverseEnumerator<List>(source);
}

template <class List>
Sequence<ReverseEnumerator<List>> ReverseIterator(List& source) {
    return Sequence(GetReverseEnumerator(source));
}

}  // namespace ListExtensions

// A queue is a deque with its head at the front. Removal keeps the order of the rest.
namespace QueueExtensions {

// Throws for an empty queue.
template <class T>
void MoveHeadToTail(std::deque<T>& source) {
    source.push_back(std::move(source.at(0)));
    source.pop_front();
}

template <class T>
void RemoveAt(std::deque<T>& queue, int index) {
    if (ArrayExtensions::HasIndex(queue, index)) queue.erase(queue.begin() + index);
}

// The match nearest the head.
template <class T>
bool Remove(std::deque<T>& source, const std::type_identity_t<T>& remValue) {
    const auto found = std::find(source.begin(), source.end(), remValue);
    if (found == source.end()) return false;
    source.erase(found);
    return true;
}

template <class T, class Values>
void RemoveRange(std::deque<T>& source, const Values& remValues) {
    std::erase_if(source, [&](const T& value) { return std::ranges::find(remValues, value) != remValues.end(); });
}

}  // namespace QueueExtensions

// A stack is a vector with its top at the back.
namespace StackExtensions {

// The match nearest the top.
template <class T>
bool Remove(std::vector<T>& source, const std::type_identity_t<T>& remValue) {
    const auto found = std::find(source.rbegin(), source.rend(), remValue);
    if (found == source.rend()) return false;
    source.erase(std::prev(found.base()));
    return true;
}

}  // namespace StackExtensions

namespace DictionaryExtensions {

template <class Map, class Key>
typename Map::mapped_type SafeGetAt(const Map& source, const Key& argKey, typename Map::mapped_type defaultValue = {}) {
    const auto found = source.find(argKey);
    return found == source.end() ? defaultValue : found->second;
}

// A pair of defaults for an empty dictionary.
template <class Map>
typename Map::value_type PickRandomEntry(const Map& source) {
    if (source.empty()) return {};
    return *std::next(source.begin(), ListExtensions::PickRandomIndex(source));
}

template <class Map>
bool TryPickRandomKey(const Map& source, typename Map::key_type& argKey) {
    argKey = PickRandomEntry(source).first;
    return !source.empty();
}

template <class Map>
bool TryPickRandomValue(const Map& source, typename Map::mapped_type& argValue) {
    argValue = PickRandomEntry(source).second;
    return !source.empty();
}

}  // namespace DictionaryExtensions
}  // namespace Zentri
