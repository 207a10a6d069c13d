#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Zentri {

// A touch pad in a fixed place. A touch area whose pivot is its lower left corner spans -1 to 1 on both axes.
class VirtualPad : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    // No longer than 1, and z is 0.
    const Engine::Vector3& input() const { return m_vecInput; }
    void SetInput(Engine::Vector2 posInput);

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnPointerDown(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { SetInput({0, 0}); }

private:
    Engine::Handle<Engine::RectTransform> m_tranTouchArea;  // this object's when unset
    Engine::Handle<Engine::RectTransform> m_tranStick;
    Engine::Vector2 m_vecTouchAreaSize{0};
    Engine::Vector3 m_vecInput{0};
};

}  // namespace Zentri
