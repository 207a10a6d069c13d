#pragma once

#include <optional>
#include <utility>

#include "platform/Window.h"
#include "platform/desktop/GlSurface.h"

namespace Platform {

// A window without a display, worked by code. It loads OpenGL only when something is drawn.
class HeadlessWindow final : public Window {
public:
    HeadlessWindow(int width, int height) : m_Width(width), m_Height(height) {}

    // As on a real window, text is dropped unless text input is on.
    void Post(Event event);
    void Resize(int width, int height);
    void SetCutout(const Insets& cutout) { m_Cutout = cutout; }
    bool IsTextInputOn() const { return m_TextInput; }

    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    Insets Cutout() const override { return m_Cutout; }
    bool IsFullScreen() const override { return m_FullScreen; }
    void SetFullScreen(bool fullScreen) override { m_FullScreen = fullScreen; }
    std::vector<Event> TakeEvents() override { return std::exchange(m_Events, {}); }
    void SetTextInput(bool on) override { m_TextInput = on; }
    void BeginDrawing() override;
    // What was drawn stays readable until the next frame is drawn.
    void Present(int /*vSyncCount*/) override {}

private:
    int m_Width;
    int m_Height;
    Insets m_Cutout;
    bool m_FullScreen = false;
    bool m_TextInput = false;
    std::vector<Event> m_Events;
    std::optional<VideoSystem> m_Video;
    std::optional<GlSurface> m_Surface;
};

}  // namespace Platform
