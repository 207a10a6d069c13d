/*
 * Keeps a list of the enabled canvases, and works out from the parents, at each call, which are
 * roots and how large a unit is. A nested canvas passes the question of scale up to its root,
 * where an enabled scaler answers it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace Engine {
namespace {

std::vector<Canvas*> s_Enabled;

// Starts at the parent, so that a canvas does not find itself.
const Canvas* CanvasAbove(const Canvas& canvas) {
    const SceneObject* parent = canvas.Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots = s_Enabled;
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
    // The list is in the order of enabling, which changes when a canvas is switched off and on;
    // the ids do not.
    std::ranges::sort(roots, {}, &Canvas::InstanceID);
    return roots;
}

void Canvas::Describe(Description& d) {
    d.Field("SortOrder", SortOrder);
}

void Canvas::OnEnable() {
    s_Enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(s_Enabled, this);
}

bool Canvas::IsRoot() const {
    return !CanvasAbove(*this);
}

float Canvas::ScaleFactor() const {
    if (const Canvas* above = CanvasAbove(*this)) return above->ScaleFactor();
    const CanvasScaler* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void CanvasScaler::Describe(Description& d) {
    d.Field("ReferenceResolution", ReferenceResolution);
    d.Field("MatchWidthOrHeight", MatchWidthOrHeight);
}

void CanvasScaler::Validate() const {
    Require(ReferenceResolution.x > 0 && ReferenceResolution.y > 0, "ReferenceResolution must be above 0");
}

// Blended as ratios, so that twice as wide and half as high meet at 1.
float CanvasScaler::ScaleFactor() const {
    // At least 1 pixel, so that an empty window does not give a scale of 0.
    const Vector2 ratio = glm::max(Screen::Size(), 1.0f) / ReferenceResolution;
    const float match = Clamp01(MatchWidthOrHeight);
    // A window of 1440 by 1280 against 720 by 1280 has ratios 2 and 1: match 0 gives 2, match 1
    // gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasGroup::Describe(Description& d) {
    d.Field("Alpha", Alpha);
    d.Field("BlocksPointer", BlocksPointer);
    d.Field("Interactable", Interactable);
}

}  // namespace Engine
