/*
 * Collects the widgets asked for during a frame into one shared list, which is painted in call
 * order and searched for pointer hits. BeginFrame empties the list and takes in new presses, so it
 * must run before the frame's widget calls. No widget is remembered between frames: a control
 * finds its press or focus by looking for the last press position inside the rectangle it is
 * given.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Typing.h"

namespace Engine {
namespace {

constexpr Color BoxColor{0.03f, 0.05f, 0.08f, 0.85f};
constexpr Color ButtonColor{0.16f, 0.22f, 0.35f, 1};
constexpr Color ActiveColor{0.1f, 0.45f, 0.4f, 1};
constexpr float Padding = 6;

struct Widget {
    // From the screen's lower left.
    Rect rect;
    Color background;
    std::string text;
    GuiStyle style;
    bool takesPointer = false;
};

struct State {
    std::vector<Widget> widgets;
    std::optional<Vector2> pressPosition;
    bool wasTyping = false;
    bool isTyping = false;
} s_State;

// On a screen 600 high, y 10 with height 30 becomes 600 - 40 = 560, the lower edge counted from
// below.
Rect FromTop(const Rect& rect) {
    return {rect.x, Screen::Size().y - rect.Max().y, rect.width, rect.height};
}

// The position outlives the release, which lets a click be judged then and a text field keep its
// focus.
bool WasPressedLast(const Rect& rect) {
    return s_State.pressPosition && FromTop(rect).Contains(*s_State.pressPosition);
}

void AddControl(const Rect& rect, const Color& background, const std::string& text, Alignment alignment) {
    GuiStyle style;
    style.alignment = alignment;
    s_State.widgets.push_back({FromTop(rect), background, text, style, true});
}

bool IsClicked(const Rect& rect) {
    return Input::WasPointerReleased() && WasPressedLast(rect) && FromTop(rect).Contains(Input::PointerPosition());
}

}  // namespace

void Gui::Box(const Rect& rect) {
    s_State.widgets.push_back({FromTop(rect), BoxColor, "", {}});
}

void Gui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    s_State.widgets.push_back({FromTop(rect), Color::Clear, text, style});
}

bool Gui::Button(const Rect& rect, const std::string& text) {
    AddControl(rect, Input::IsPointerHeld() && WasPressedLast(rect) ? ActiveColor : ButtonColor, text,
               Alignment::Center);
    return IsClicked(rect);
}

bool Gui::Toggle(const Rect& rect, bool on, const std::string& text) {
    AddControl(rect, on ? ActiveColor : ButtonColor, text, Alignment::Center);
    // A click flips the value, but the colour chosen above still shows the old one in that frame.
    return on != IsClicked(rect);
}

std::string Gui::TextField(const Rect& rect, std::string text) {
    // Return forgets the press before focus is tested, so the field loses it in this same frame.
    if (WasPressedLast(rect) && Input::WasKeyPressed(Key::Return)) s_State.pressPosition.reset();
    const bool hasFocus = WasPressedLast(rect);
    if (hasFocus) text = ApplyTyping(std::move(text));
    s_State.isTyping |= hasFocus;
    // The bar goes into the drawn text only; the returned value lacks it.
    AddControl(rect, hasFocus ? ButtonColor : BoxColor, hasFocus ? text + '|' : text, Alignment::Left);
    return text;
}

std::vector<std::string> Gui::Texts() {
    std::vector<std::string> texts;
    for (const Widget& widget : s_State.widgets) {
        if (!widget.text.empty()) texts.push_back(widget.text);
    }
    return texts;
}

bool Gui::TakesPointer(Vector2 position) {
    return std::ranges::any_of(
        s_State.widgets, [&](const Widget& widget) { return widget.takesPointer && widget.rect.Contains(position); });
}

void Gui::Paint(Painter& painter) {
    for (const auto& [rect, background, text, style, isControl] : s_State.widgets) {
        painter.Shape(rect, {.color = background, .radius = Padding});
        const Vector2 padding(isControl ? Padding : 0, 0);
        // A control 100 wide leaves its text 88. The alignment then shares out what the block does
        // not use.
        const Vector2 room = rect.Size() - 2.0f * padding;
        const Vector2 point = PointOf(style.alignment);
        const auto size = static_cast<float>(style.fontSize);
        const TextBlock block =
            Font::Default().Arrange(text, {.size = size, .richText = false, .wrapWidth = room.x, .alignment = point.x});
        painter.Write(block, rect.Min() + padding + (room - block.size) * point, size, style.color);
    }
}

void Gui::BeginFrame() {
    s_State.widgets.clear();
    // Compares the last two finished frames, so SetTyping is called only when focus comes or goes.
    // The flag then starts at false until a focused field raises it again.
    if (s_State.isTyping != s_State.wasTyping) SetTyping(&s_State, s_State.isTyping);
    s_State.wasTyping = std::exchange(s_State.isTyping, false);
    for (const Platform::Event& event : Input::Events()) {
        if (event.kind == Platform::Event::Kind::PointerDown) s_State.pressPosition = {event.x, event.y};
    }
}

void Gui::Reset() {
    s_State = {};
}

}  // namespace Engine
