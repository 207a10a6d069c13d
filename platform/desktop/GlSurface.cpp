/*
 * Starts SDL's video system and keeps a window together with an OpenGL ES 3.0 context that
 * outlives it. The video system must be up before a surface opens. The context is made once, in
 * the constructor, and Recreate only changes the window beneath it and binds it again.
 */
#include "platform/desktop/GlSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Platform {
namespace {

[[noreturn]] void FailWithoutGl() {
    throw std::runtime_error(std::string("the game needs OpenGL ES 3.0, which this machine does not offer (") +
                             SDL_GetError() + ')');
}

// Without a display, SDL falls back on drivers that show nothing.
bool IsDriverVisible() {
    // Ask only after a successful start: before it SDL gives null here, from which no string_view
    // can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

VideoSystem::VideoSystem(Output output) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority also beats an SDL_VIDEODRIVER set in the environment.
    if (output == Output::Memory) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (output == Output::Memory) {
        if (!started) FailWithoutGl();
    } else if (!started || !(IsDriverVisible() || SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        // The destructor does not run when the constructor throws, so a started system is stopped
        // here. An invisible driver gets this far only if no hint or environment variable asked
        // for one.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(const std::string& title, int width, int height, std::uint32_t flags)
    : m_Title(title),
      m_Flags(flags),
      m_Window(Open(width, height)),
      m_Context(SDL_GL_CreateContext(Get()), SDL_GL_DeleteContext) {
    if (!m_Context) FailWithoutGl();
}

void GlSurface::MakeCurrent() {
    if (SDL_GL_MakeCurrent(Get(), m_Context.get()) != 0) FailWithoutGl();
}

void GlSurface::Recreate(int width, int height) {
    // The new window opens first, so a failure leaves the old one in place. The old one lives
    // until the function returns, by which time the context has moved.
    const OwnedWindow old = std::exchange(m_Window, Open(width, height));
    MakeCurrent();
}

GlSurface::OwnedWindow GlSurface::Open(int width, int height) const {
    // SDL reads these attributes when it creates the window, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    OwnedWindow window(SDL_CreateWindow(m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        m_Flags | SDL_WINDOW_OPENGL),
                       SDL_DestroyWindow);
    if (!window) FailWithoutGl();
    return window;
}

}  // namespace Platform
