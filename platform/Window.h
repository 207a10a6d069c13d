#pragma once

#include <string>
#include <vector>

namespace Platform {

enum class Key { Escape, Backspace, Return, Count };

// Something the player or the system did. Positions are pixels from the window's lower left.
struct Event {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Pause, Resume, Focus, Blur, Quit };

    Kind kind = Kind::PointerMove;
    float x = 0;
    float y = 0;
    Key key = Key::Count;
    std::string text;  // UTF-8
};

// Pixels along each edge that a cutout or a rounded corner may hide.
struct Insets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// The surface that the game draws on, and the one pointer and the keys that work it.
class Window {
public:
    virtual ~Window() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual Insets Cutout() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;

    // Everything that happened since the last call, in order.
    virtual std::vector<Event> TakeEvents() = 0;
    // Text events arrive only while this is on; a phone shows its keyboard.
    virtual void SetTextInput(bool on) = 0;

    // Makes an OpenGL ES 3 context current, creating it on first use. Throws when there can be none.
    virtual void BeginDrawing() = 0;
    // Shows what was drawn after `vSyncCount` refreshes of the display, or at once for 0.
    virtual void Present(int vSyncCount) = 0;
};

}  // namespace Platform
