#pragma once

#include <string>
#include <vector>

#include "engine/ui/Alignment.h"

namespace Engine {

class Painter;

struct GuiStyle {
    Alignment alignment = Alignment::TopLeft;
    int fontSize = 14;
    Color color;
};

// Immediate-mode widgets for debug panels, to be called from OnGui. They lie over every canvas. Unlike anywhere
// else, a rectangle here is in pixels from the screen's upper left, with y down.
class Gui {
public:
    static void Box(const Rect& rect);
    static void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
    // True in the frame in which it is clicked.
    static bool Button(const Rect& rect, const std::string& text);
    // These two return the value as the player has left it.
    static bool Toggle(const Rect& rect, bool on, const std::string& text);
    static std::string TextField(const Rect& rect, std::string text);

    // This frame's texts, in the order of the calls.
    static std::vector<std::string> Texts();
    // Whether a button, toggle or field lies at that pixel, counted from the lower left like the pointer.
    static bool TakesPointer(Vector2 position);

    static void Paint(Painter& painter);

private:
    friend class Application;

    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
