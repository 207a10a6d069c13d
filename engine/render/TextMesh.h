#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Alignment.h"

namespace Engine {

// Text in its object's x-y plane, in the default font and the material's colour. It is its own renderer.
class TextMesh : public Renderer {
public:
    struct TextStyle {
        float characterSize = 0.4f;  // units
        int fontSize = 48;           // pixels of detail
        bool bold = false;
        bool richText = true;
        Alignment anchor = Alignment::Center;     // the point of the block that is on the object
        Alignment alignment = Alignment::Center;  // of the lines within the block
        float lineSpacing = 1;
        int tabSize = 4;  // blanks
        float offsetZ = 0;

        void Describe(Description& d);
        void Validate() const;
        bool operator==(const TextStyle&) const = default;
    };

    std::string Text;
    TextStyle Style;

    void Describe(Description& d) override;
    void Draw(DrawList& list) const override;
};

}  // namespace Engine
