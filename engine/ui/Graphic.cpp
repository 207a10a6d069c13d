/*
 * Decides whether a graphic takes the pointer, working it out anew on each call unless a value is
 * stored.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Describe(Description& d) {
    d.Field("Color", m_Color);
    d.Field("TakesPointer", m_TakesPointer);
}

bool Graphic::TakesPointer() const {
    // A stored false wins too, even beside a handler.
    if (m_TakesPointer) return *m_TakesPointer;
    return !IsDecoration() || Owner().GetComponent<PointerHandler>() || Owner().GetComponent<DragHandler>();
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(Owner());
}

}  // namespace Engine
