/*
 * Letterboxes the camera on its object by shrinking the viewport to the default aspect ratio.
 * FollowScreen runs at creation and late in each frame, and calls Refresh only when the screen
 * size differs from the cached one.
 */
#include "game/battle/common/UIWorldSpaceCameraScaler.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

namespace Tessary {

void UIWorldSpaceCameraScaler::Describe(Engine::Description& d) {
    d.Field("defaultWidth", defaultWidth);
    d.Field("defaultHeight", defaultHeight);
}

void UIWorldSpaceCameraScaler::Validate() const {
    Engine::Require(defaultWidth > 0 && defaultHeight > 0, "expected a default size above 0");
    Engine::Require(Owner().GetComponent<Engine::Camera>(), "expected a Camera on the same object");
}

void UIWorldSpaceCameraScaler::FollowScreen() {
    const Engine::Vector2 size = Engine::Screen::Size();
    // The cache starts at 0 by 0, so the first call with a real screen size gets through to
    // Refresh.
    if (size == Engine::Vector2(cachedWidth, cachedHeight)) return;
    cachedWidth = size.x;
    cachedHeight = size.y;
    Refresh();
}

void UIWorldSpaceCameraScaler::Refresh() {
    const Engine::Vector2 size = Engine::Screen::Size();
    // Above 1 the screen is too wide and gets bars at the sides, below 1 at top and bottom. With
    // 1280x720 as default, 1920x720 gives 1.5, so a width of 2/3 starting at 1/6; 1280x960 gives
    // 0.75, so a height of 0.75 starting at 0.125.
    const float excess = (size.x / size.y) / (defaultWidth / defaultHeight);
    Owner().GetComponent<Engine::Camera>()->Viewport = excess >= 1
                                                           ? Engine::Rect{(1 - 1 / excess) / 2, 0, 1 / excess, 1}
                                                           : Engine::Rect{0, (1 - excess) / 2, 1, excess};
}

}  // namespace Tessary
