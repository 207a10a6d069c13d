/*
 * Reads the size, cutout and mode of the window from the platform at each call, so no copy here
 * can go stale after a resize.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/Application.h"
#include "platform/Window.h"

namespace Engine {

int Screen::Width() {
    return Device().window->Width();
}

int Screen::Height() {
    return Device().window->Height();
}

Orientation Screen::GetOrientation() {
    // A square window counts as portrait.
    return Width() > Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

Rect Screen::SafeArea() {
    const Platform::Insets cutout = Device().window->Cutout();
    // The left and bottom insets move the corner, and all four shrink the size.
    const Vector2 min(cutout.left, cutout.bottom);
    const Vector2 size = Size() - min - Vector2(cutout.right, cutout.top);
    return {min.x, min.y, size.x, size.y};
}

bool Screen::IsFullScreen() {
    return Device().window->IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    Device().window->SetFullScreen(fullScreen);
}

}  // namespace Engine
