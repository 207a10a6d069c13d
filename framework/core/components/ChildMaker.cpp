/*
 * Sets up a row maker on an object from code, and empties it on request.
 */
#include "framework/core/components/ChildMaker.h"

#include "framework/core/extensions/SceneObjectExtensions.h"

namespace Zentri {

ChildMaker* ChildMaker::CreateChildMaker(Engine::SceneObject* argObject, Engine::SceneObject* argTemplate) {
    // Both are checked before anything is added, so a refused call leaves the object as it was.
    if (!argObject || !argTemplate) return nullptr;
    ChildMaker& maker = argObject->AddComponent<ChildMaker>();
    maker.m_templateChild = argTemplate;
    return &maker;
}

void ChildMaker::Describe(Engine::Description& d) {
    d.Field("m_templateChild", m_templateChild);
}

void ChildMaker::ClearChildren() {
    BehaviourExtensions::SafeDestroyChildren(this);
}

}  // namespace Zentri
