#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

// SDL's video system, for as long as this lives.
class VideoSystem {
public:
    enum class Output { Display, Memory };

    // Throws when there is no display.
    explicit VideoSystem(Output output);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

// An SDL window with an OpenGL ES 3 context and a depth buffer. It must not outlive the video system.
class GlSurface {
public:
    // Throws when the machine has no OpenGL ES 3.
    GlSurface(const std::string& title, int width, int height, std::uint32_t flags);

    SDL_Window* Get() const { return m_Window.get(); }
    void MakeCurrent();
    // Moves the context, with all its objects, to a new window. A surface in memory cannot change its size otherwise.
    void Recreate(int width, int height);

private:
    using OwnedWindow = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

    OwnedWindow Open(int width, int height) const;

    std::string m_Title;
    std::uint32_t m_Flags;
    OwnedWindow m_Window;
    std::unique_ptr<void, void (*)(void*)> m_Context;
};

}  // namespace Platform
