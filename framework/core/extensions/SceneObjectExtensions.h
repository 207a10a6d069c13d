#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

// Everyday calls that skip what is null. A sequence holds pointers or handles, and an index may be an enumerator.
namespace Zentri {
namespace SceneObjectExtensions {

inline void SafeSetActive(Engine::SceneObject* object, bool bActive) {
    if (object) object->SetActive(bActive);
}

// A component stands for its object.
inline void SafeSetActive(const Engine::Component* source, bool bActive) {
    if (source) source->Owner().SetActive(bActive);
}

template <class Sequence>
void SetActiveAll(const Sequence& objects, bool bActive) {
    for (const auto& object : objects) SafeSetActive(object, bActive);
}

// Shows that one and hides the others; an index outside the list hides all.
template <class Sequence, class Index>
void SetActiveIndex(const Sequence& objects, Index index) {
    int position = 0;
    for (const auto& object : objects) SafeSetActive(object, position++ == static_cast<int>(index));
}

template <class Sequence>
void SetTextAll(const Sequence& texts, const std::string& newText) {
    for (const auto& text : texts) {
        if (text) text->SetText(newText);
    }
}

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

using SceneObjectExtensions::SafeSetActive;

}  // namespace ComponentExtensions

namespace BehaviourExtensions {

using SceneObjectExtensions::SetActiveAll;
using SceneObjectExtensions::SetActiveIndex;

// The children are gone from the object at once, and destroyed at the end of the frame.
void SafeDestroyChildren(const Engine::Component* source);

}  // namespace BehaviourExtensions
}  // namespace Zentri
