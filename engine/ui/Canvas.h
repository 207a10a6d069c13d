#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

// The top of an interface, which covers the screen. Below it, later objects lie over earlier ones. A canvas inside
// another one lifts or lowers its branch by its sort order, and hides it when disabled.
class Canvas : public Component {
public:
    // Higher lies on top. Unset, it is that of the canvas above, or 0.
    std::optional<int> SortOrder;

    // The enabled canvases that are inside no other, oldest first.
    static std::vector<Canvas*> Roots();

    void Describe(Description& d) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsRoot() const;
    // Pixels for each unit.
    float ScaleFactor() const;
};

// Scales the root canvas on its object with the screen.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution{720, 1280};
    // At 0 the canvas is as wide as the reference, at 1 as high.
    float MatchWidthOrHeight = 0;

    void Describe(Description& d) override;
    void Validate() const override;

    float ScaleFactor() const;
};

// Fades or locks its object and everything below.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool BlocksPointer = true;
    bool Interactable = true;

    void Describe(Description& d) override;
};

// What lies below its object is seen, and takes the pointer, only inside the object's rectangle.
class Mask : public Component {};

}  // namespace Engine
