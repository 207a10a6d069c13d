/*
 * Turns SDL's window, mouse and keyboard events into the game's own events, and puts finished
 * frames on show. TakeEvents is the centre: it measures the window in pixels, passes each queued
 * SDL event to Translate, and hands over the batch that the helpers gathered in m_Events. The
 * pointer's place and whether it is held last from one call to the next, so an event made by Add
 * carries the place where the pointer was last seen. WaitForEvents takes nothing from the queue
 * and leaves that to TakeEvents.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/desktop/Signals.h"

namespace Platform {
namespace {

using Kind = Event::Kind;

constexpr WindowSize SmallestSize{180, 320};
constexpr double DesktopShare = 0.9;  // leaves room for the title bar
constexpr int UsualRefreshRate = 60;

// The tighter side of the usable area decides the scale. In 1920 by 1055 that is the height: 0.9 *
// 1055 / 960 is about 0.989, which gives 534 by 949. When SDL cannot tell the area, the default of
// 540 by 960 stands.
WindowSize FitDesktop() {
    const WindowSize phone;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return phone;
    const double scale = DesktopShare * std::min(1.0 * desktop.w / phone.width, 1.0 * desktop.h / phone.height);
    return {static_cast<int>(phone.width * scale), static_cast<int>(phone.height * scale)};
}

GlSurface Open(const std::string& title, WindowSize size) {
    // With this hint touches arrive as mouse events, so Translate needs no case for fingers. The
    // next one lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return GlSurface(title, size.width, size.height,
                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        default: return std::nullopt;
    }
}

}  // namespace

DesktopWindow::DesktopWindow(const std::string& title, std::optional<WindowSize> size)
    : m_Surface(Open(title, size.value_or(FitDesktop()))) {
    // Setting the smallest size puts the window back at the size and place that SDL last knew. So the window is
    // shown only after that, and a move or resize that comes as soon as it is on show stays.
    SDL_SetWindowMinimumSize(m_Surface.Get(), SmallestSize.width, SmallestSize.height);
    SDL_ShowWindow(m_Surface.Get());
    // SDL may begin with text input on, and Text events would then come before SetTextInput asks
    // for them.
    SDL_StopTextInput();
    MeasurePixels();
}

bool DesktopWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(m_Surface.Get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_Surface.Get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::vector<Event> DesktopWindow::TakeEvents() {
    // Pumping first lets SDL take in a resize, so that the pixels measured next match the window
    // size that MovePointer divides by.
    SDL_PumpEvents();
    MeasurePixels();
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    if (IsQuitSignalled()) Add(Kind::Quit);
    return std::exchange(m_Events, {});
}

void DesktopWindow::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopWindow::Present(int vSyncCount) {
    // m_SwapInterval starts empty, so the first call sets the interval whatever it is, and later
    // calls only when it changes. A negative count becomes 0, since SDL reads -1 as adaptive sync.
    if (std::exchange(m_SwapInterval, vSyncCount) != vSyncCount) SDL_GL_SetSwapInterval(std::max(vSyncCount, 0));
    SDL_GL_SwapWindow(m_Surface.Get());
}

int DesktopWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Surface.Get()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void DesktopWindow::WaitForEvents() const {
    while (!IsQuitSignalled() && !SDL_WaitEventTimeout(nullptr, SignalCheckMilliseconds)) continue;
}

void DesktopWindow::MeasurePixels() {
    SDL_GL_GetDrawableSize(m_Surface.Get(), &m_Pixels.width, &m_Pixels.height);
}

void DesktopWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Add(Kind::Quit); break;
        case SDL_WINDOWEVENT: TranslateWindowEvent(event.window.event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(event); break;
        case SDL_TEXTINPUT: m_Events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_MOUSEMOTION:
            MovePointer(event.motion.x, event.motion.y);
            Add(Kind::PointerMove);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer(event.button.x, event.button.y);
            SetPointerHeld(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        default: break;
    }
}

void DesktopWindow::TranslateWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPointerHeld(false);  // its release would go to another window
            Add(Kind::Pause);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Add(Kind::Resume); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Add(Kind::Focus); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPointerHeld(false);
            Add(Kind::Blur);
            break;
        default: break;
    }
}

void DesktopWindow::TranslateKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.sym);
    // Repeats pass for Backspace alone; another key that is held down gives a single KeyDown.
    if (!key || (event.key.repeat && key != Key::Backspace)) return;
    m_Events.push_back({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
}

// SDL counts points from the upper left, and a dense display has several pixels to the point.
void DesktopWindow::MovePointer(int x, int y) {
    // The half aims at the middle of a point. With 540 by 960 points on 1080 by 1920 pixels, (0,
    // 0) becomes x = 1 and y = 1919, since y grows upwards here.
    WindowSize points;
    SDL_GetWindowSize(m_Surface.Get(), &points.width, &points.height);
    m_PointerX = (x + 0.5f) * m_Pixels.width / points.width;
    m_PointerY = m_Pixels.height - (y + 0.5f) * m_Pixels.height / points.height;
}

// Only a change makes an event. When minimising and losing the focus both let go, there is one
// PointerUp, and a real release that comes later adds none.
void DesktopWindow::SetPointerHeld(bool held) {
    if (std::exchange(m_PointerHeld, held) != held) Add(held ? Kind::PointerDown : Kind::PointerUp);
}

void DesktopWindow::Add(Kind kind) {
    m_Events.push_back({.kind = kind, .x = m_PointerX, .y = m_PointerY});
}

}  // namespace Platform
