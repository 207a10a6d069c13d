#include "framework/core/extensions/SceneObjectExtensions.h"

namespace Zentri::BehaviourExtensions {

void SafeDestroyChildren(const Engine::Component* source) {
    if (!source) return;
    const Engine::SceneObject& parent = source->Owner();
    while (Engine::SceneObject* last = parent.Child(parent.ChildCount() - 1)) {
        // The child of a hidden object would otherwise wake up at the top of the scene.
        last->SetActive(false);
        last->SetParent(nullptr);
        Engine::Destroy(last);
    }
}

}  // namespace Zentri::BehaviourExtensions
