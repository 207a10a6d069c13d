/*
 * Paints one frame of the interface through a shared Batcher, the canvas surfaces first and the
 * Gui widgets last, and registers the component types.
 */
#include "engine/ui/Interface.h"

#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

void DrawInterface() {
    Batcher batcher;
    for (const Surface& surface : StackSurfaces(StackFor::Drawing)) {
        Painter painter(batcher, surface);
        if (painter.MayShow(surface.rect)) surface.graphic->Paint(painter, surface.rect);
    }
    Painter overlay(batcher, Surface::WholeScreen());
    Gui::Paint(overlay);
    // Queued batches point at glyph textures until here, so the fonts are trimmed only afterwards.
    batcher.Flush();
    Font::Trim();
}

void RegisterInterfaceComponents() {
    Register<RectTransform, RowLayout, GridLayout, Canvas, CanvasScaler, CanvasGroup, Mask>();
    Register<Graphic, Image, RawImage, ModelView, Text>();
    Register<EventTrigger, Button, Toggle, Slider, InputField, ScrollView>();
}

}  // namespace Engine
