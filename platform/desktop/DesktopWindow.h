#pragma once

#include <optional>

#include "platform/Window.h"
#include "platform/desktop/GlSurface.h"

union SDL_Event;

namespace Platform {

struct WindowSize {
    int width = 540;
    int height = 960;
};

// A window on the desktop. The mouse's left button or the first finger is the pointer, and minimising is the pause.
class DesktopWindow final : public Window {
public:
    // Without a size it has the shape of a phone and most of the desktop's height. Throws when it cannot be opened.
    DesktopWindow(const std::string& title, std::optional<WindowSize> size);

    int Width() const override { return m_Pixels.width; }
    int Height() const override { return m_Pixels.height; }
    Insets Cutout() const override { return {}; }
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    std::vector<Event> TakeEvents() override;
    void SetTextInput(bool on) override;
    void BeginDrawing() override { m_Surface.MakeCurrent(); }
    void Present(int vSyncCount) override;

    // Of the display that the window is on, in hertz.
    int RefreshRate() const;
    // Sleeps until there is an event to take, a quit signal included.
    void WaitForEvents() const;

private:
    void MeasurePixels();
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(int what);
    void TranslateKey(const SDL_Event& event);
    void MovePointer(int x, int y);
    void SetPointerHeld(bool held);
    void Add(Event::Kind kind);

    VideoSystem m_Video{VideoSystem::Output::Display};
    GlSurface m_Surface;
    WindowSize m_Pixels;
    std::optional<int> m_SwapInterval;
    std::vector<Event> m_Events;
    float m_PointerX = 0;
    float m_PointerY = 0;
    bool m_PointerHeld = false;
};

}  // namespace Platform
