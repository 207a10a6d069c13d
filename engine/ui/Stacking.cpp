/*
 * Flattens the object trees below the root canvases into one list of surfaces, from back to front.
 * The same walk serves drawing and the pointer, so both see the same order, clipping and layout,
 * apart from the dip of a pressed widget. Transform, clip, tint and sort order pass from parent to
 * child in a Surface that is copied at every step, so a change reaches the branch below but no
 * siblings.
 */
#include "engine/ui/Stacking.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"

namespace Engine {
namespace {

// Null when the component is missing or switched off.
template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// Good for one walk: Visit collects the surfaces of every root, and Finish then moves the list
// out.
class Stacker {
public:
    explicit Stacker(StackFor purpose) : m_Drawing(purpose == StackFor::Drawing) {}

    // `surface` arrives as the parent's, and `widget` is the nearest one above.
    void Visit(SceneObject& object, Surface surface, const Selectable* widget) {
        if (!object.IsActive() || !Inherit(object, surface)) return;
        surface.object = &object;
        surface.rect = m_Layout.LocalRect(object);
        surface.toScreen = surface.toScreen * m_Layout.ToParent(object);

        if (const Selectable* own = m_Drawing ? Enabled<Selectable>(object) : nullptr) {
            // The dip is only drawn, or a press near the edge would slip off the button.
            const float scale = own->ShownScale();
            // The offset keeps the centre in place: with a centre at 50 and a scale of 0.96, 48 +
            // 2 is 50 again.
            surface.toScreen = surface.toScreen * Affine::Scaling(scale, surface.rect.Center() * (1 - scale));
            widget = own;
        }
        // Before the children, so that they lie on top of their parent.
        m_Drawing ? AddGraphics(surface, widget) : AddIfItTakesPointer(surface);

        if (object.ChildCount() == 0 || object.GetComponent<ModelView>()) return;
        // Comes after the object's own surfaces, so a mask clips its children and not itself. A
        // turned mask clips to the bounds around its corners, and nested masks can only narrow the
        // clip.
        if (Enabled<Mask>(object)) surface.clip = Intersection(surface.clip, surface.toScreen.Bounds(surface.rect));
        for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), surface, widget);
    }

    std::vector<Surface> Finish() {
        // Stable, so that surfaces of equal sortOrder stay in the order of the walk.
        std::ranges::stable_sort(m_Surfaces, {}, &Surface::sortOrder);
        return std::move(m_Surfaces);
    }

private:
    // False when the whole branch is out.
    bool Inherit(const SceneObject& object, Surface& surface) const {
        if (const Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
            // A nested canvas without a SortOrder keeps the one from above.
            surface.sortOrder = canvas->SortOrder.value_or(surface.sortOrder);
        }
        const CanvasGroup* group = Enabled<CanvasGroup>(object);
        if (!group) return true;
        surface.tint.a *= Clamp01(group->Alpha);
        // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, and a branch at 0 is not
        // drawn. The pointer ignores alpha and goes by BlocksPointer.
        return m_Drawing ? surface.tint.a > 0 : group->BlocksPointer;
    }

    void AddGraphics(const Surface& surface, const Selectable* widget) {
        for (const Graphic* graphic : surface.object->GetComponents<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            Surface& added = m_Surfaces.emplace_back(surface);
            added.graphic = graphic;
            // The target may sit on a child of the widget, so the nearest widget is asked at every
            // graphic, and the others keep their tint.
            if (widget && widget->TargetGraphic() == graphic) added.tint = added.tint * widget->ShownTint();
        }
    }

    void AddIfItTakesPointer(const Surface& surface) {
        const SceneObject& object = *surface.object;
        const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
        const auto takes = [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->TakesPointer(); };
        // Where there are graphics, they alone decide, even when all of them are disabled. An
        // object without any can still take the pointer as a widget or scroll view.
        if (graphics.empty() ? Enabled<Selectable>(object) || Enabled<ScrollView>(object)
                             : std::ranges::any_of(graphics, takes)) {
            m_Surfaces.push_back(surface);
        }
    }

    bool m_Drawing;
    Layout m_Layout;
    std::vector<Surface> m_Surfaces;
};

}  // namespace

Surface Surface::WholeScreen() {
    Surface screen;
    screen.rect = screen.clip = {0, 0, Screen::Size().x, Screen::Size().y};
    return screen;
}

std::vector<Surface> StackSurfaces(StackFor purpose) {
    Stacker stacker(purpose);
    for (const Canvas* canvas : Canvas::Roots()) {
        Surface screen = Surface::WholeScreen();
        screen.pixelsPerUnit = canvas->ScaleFactor();
        stacker.Visit(canvas->Owner(), screen, nullptr);
    }
    return stacker.Finish();
}

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely share an edge do not overlap.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 corner = glm::max(a.Min(), b.Min());
    // Rectangles that lie apart would give a negative size: 0 to 10 and 20 to 30 give 0 and not
    // -10.
    const Vector2 size = glm::max(glm::min(a.Max(), b.Max()) - corner, 0.0f);
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Engine
