/*
 * Publishes the screen's orientation and size at the start and on each frame, and announces a
 * released Escape key that no focus object has handled.
 */
#include "framework/interface/screen/UIEventManager.h"

#include "engine/scene/Input.h"
#include "framework/interface/focus/UIFocusObject.h"

namespace Zentri {
namespace {

using Engine::Orientation;

// A half turn from LandscapeLeft to LandscapeRight therefore publishes the same value. Unknown
// passes through as it is.
Orientation Folded(Orientation orientation) {
    if (orientation == Orientation::PortraitUpsideDown) return Orientation::Portrait;
    return orientation == Orientation::LandscapeRight ? Orientation::LandscapeLeft : orientation;
}

}  // namespace

void UIEventManager::OnStart() {
    Engine::Screen::SetFullScreen(m_bFullScreen);
    PublishScreen();
}

void UIEventManager::OnFrame() {
    // Comes before the key, so that Escape observers read this frame's screen.
    PublishScreen();
    if (Engine::Input::WasKeyReleased(Engine::Key::Escape) && !UIFocusObject::ProcessEscapeObjects())
        onInputEscape.Call();
}

// Observers hear only real changes.
void UIEventManager::PublishScreen() {
    onScreenOrientation.SetValue(Folded(Engine::Screen::GetOrientation()));
    onScreenResolution.SetValue(Engine::Screen::Size());
}

}  // namespace Zentri
