#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Words in a rectangle. They wrap and, where that is not enough, shrink.
class Text : public Graphic {
public:
    void Describe(Description& d) override;
    void Validate() const override;
    void Paint(Painter& painter, const Rect& rect) const override;

    // UTF-8, with its tags.
    const std::string& GetText() const { return m_Text; }
    // As it reads on the screen.
    std::string PlainText() const { return m_RichText ? Font::WithoutTags(m_Text) : m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // Null for the default.
    Font* GetFont() const { return m_Font; }
    void SetFont(Font* font) { m_Font = font; }
    float FontSize() const { return m_Size; }
    void SetRichText(bool rich) { m_RichText = rich; }
    void ShowCaret(bool show) { m_Caret = show; }

    // What the text needs when it may be as high as it likes.
    Vector2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    // The size that it has shrunk to.
    float ShownFontSize() const;
    // It sticks out of its rectangle even at its smallest.
    bool Overflows() const;

protected:
    bool IsDecoration() const override { return true; }

private:
    // An arrangement, kept with what it was made from.
    struct Fitted {
        std::string text;
        const Font* font = nullptr;
        TextFormat format;
        Vector2 room{-1};
        float size = 0;
        TextBlock block;
    };

    TextFormat Format(float width) const;
    const Fitted& FitInto(Vector2 room, Fitted& kept) const;

    std::string m_Text;
    Font* m_Font = nullptr;
    float m_Size = 28;
    std::optional<float> m_MinSize;
    bool m_Bold = false;
    Alignment m_Alignment = Alignment::Center;
    float m_LineSpacing = 1;
    bool m_Wrap = true;
    bool m_RichText = true;
    float m_Outline = 0;
    Color m_OutlineColor = Color::Black;
    Vector2 m_Shadow{0};
    Color m_ShadowColor = Color::Black.WithAlpha(0.5f);

    bool m_Caret = false;
    mutable Fitted m_Shown;
    mutable Fitted m_Preferred;
};

}  // namespace Engine
