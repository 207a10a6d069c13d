#pragma once

#include "engine/ui/Pointer.h"

namespace Zentri {

// Takes the drags on its rectangle and scales them. Nothing in this game looks around, so they go no further.
class ScreenLook : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    Engine::Vector2 Sensitivity{1, 1};

    void Describe(Engine::Description& d) override { d.Field("Sensitivity", Sensitivity); }
    void OnPointerDown(const Engine::PointerEvent& event) override { SetInput(event.delta); }
    void OnDrag(const Engine::PointerEvent& event) override { SetInput(event.delta); }
    void OnPointerUp(const Engine::PointerEvent&) override { SetInput({0, 0}); }

    Engine::Vector2 ApplySensitivity(Engine::Vector2 posInput) const { return posInput * Sensitivity; }
    void SetInput(Engine::Vector2 posInput) const { ApplySensitivity(posInput); }
};

}  // namespace Zentri
