/*
 * Finds objects of the interface by path or by the handler they are bound to, and reads or taps
 * them. Lookup resolves the paths for FindInterface, which throws on a missing object, and for
 * IsOnShow, which answers false. Tap and CoveredBy both judge by rectangles on the screen, the
 * first by what a press at one point would reach, the second by what is drawn over what. Only Tap
 * runs frames.
 */
#include "tools/playtest/Interface.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Stacking.h"
#include "engine/ui/Text.h"

namespace Playtest {
namespace {

// A window that has just opened is still moving, or guards against stray touches.
constexpr double OpeningSeconds = 0.5;

Engine::SceneObject* Lookup(const std::string& path) {
    // A leading slash searches the scene from its top, so "/Stage" finds "Stage", while "InGame"
    // becomes "UI/InGame" and "." the interface itself.
    if (path.starts_with('/')) return Engine::Scene::Find(path.substr(1));
    return Engine::Scene::Find(path == "." ? "UI" : "UI/" + path);
}

// Event triggers count for click, down and up alike. A component of any other type gives a null
// trigger and so false.
bool IsBoundTo(const Engine::Component& component, std::string_view handler) {
    if (const auto* button = dynamic_cast<const Engine::Button*>(&component)) return button->OnClick.IsBoundTo(handler);
    if (const auto* toggle = dynamic_cast<const Engine::Toggle*>(&component)) {
        return toggle->OnValueChanged.IsBoundTo(handler);
    }
    const auto* trigger = dynamic_cast<const Engine::EventTrigger*>(&component);
    return trigger && (trigger->OnClick.IsBoundTo(handler) || trigger->OnDown.IsBoundTo(handler) ||
                       trigger->OnUp.IsBoundTo(handler));
}

bool IsWithin(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    // Starts at the object itself, so a root is within itself.
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

// A button, a text or a gauge that is not faded out: what a cover must leave in sight. A plane that hears touches
// anywhere, as a stick's does, is no button.
bool MustBeSeen(const Engine::Surface& surface) {
    // Either alpha at zero hides the surface. One without a graphic is judged by its tint alone.
    if (surface.tint.a <= 0 || (surface.graphic && surface.graphic->GetColor().a <= 0)) return false;
    // Comes before the tests of the graphic, so that a button counts even when its picture is a
    // plain image.
    if (surface.object->GetComponent<Engine::Selectable>()) return true;
    if (const auto* text = dynamic_cast<const Engine::Text*>(surface.graphic)) return !text->GetText().empty();
    const auto* image = dynamic_cast<const Engine::Image*>(surface.graphic);
    return image && image->GetFill() != Engine::Image::Fill::None;
}

}  // namespace

Engine::SceneObject& FindInterface(const std::string& path) {
    Engine::SceneObject* object = Lookup(path);
    if (!object) throw std::runtime_error(fmt::format("the interface has no '{}'", path));
    return *object;
}

bool IsOnShow(const std::string& path) {
    const Engine::SceneObject* object = Lookup(path);
    // The whole chain of parents has to be active, so a window inside a closed one is not on show.
    return object && object->IsActiveInHierarchy();
}

std::vector<std::string> TextsOnShow(const Engine::SceneObject& root) {
    std::vector<std::string> texts;
    for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<Engine::SceneObject*> FindButtons(const Engine::SceneObject& root, std::string_view handler) {
    std::vector<Engine::SceneObject*> buttons;
    // Goes through every type of component, since the handler may sit on a button, a toggle or a
    // trigger. An object with two matching components appears twice.
    for (const Engine::Component* component : root.GetComponentsInChildren<Engine::Component>()) {
        if (component->IsActiveAndEnabled() && IsBoundTo(*component, handler)) buttons.push_back(&component->Owner());
    }
    return buttons;
}

// A scrim is a graphic over the whole screen that is not a touch plane, and what lies behind it is out of play.
std::vector<std::string> CoveredBy(const Engine::SceneObject& cover) {
    const std::vector<Engine::Surface> surfaces = Engine::StackSurfaces(Engine::StackFor::Drawing);
    const Engine::Vector2 screen = Engine::Screen::Size();
    std::vector<Engine::Rect> covers;
    // The index of the first surface in front of the last scrim found. It stays 0 without a scrim,
    // and then everything is in play.
    std::size_t inPlay = 0;
    for (std::size_t at = 0; at < surfaces.size(); ++at) {
        const Engine::Rect rect = Engine::RectTransform::Of(*surfaces[at].object).ScreenRect();
        if (IsWithin(*surfaces[at].object, cover)) {
            // A surface of the cover itself goes here even when it fills the screen, so it is
            // never taken for a scrim.
            covers.push_back(rect);
        } else if (surfaces[at].graphic && !surfaces[at].object->GetComponent<Engine::EventTrigger>() && rect.x <= 0 &&
                   rect.y <= 0 && rect.Max().x >= screen.x && rect.Max().y >= screen.y) {
            // Later scrims overwrite earlier ones. With scrims at 2 and 5 the search below begins
            // at 6.
            inPlay = at + 1;
        }
    }
    std::vector<std::string> covered;
    // Needs a second pass, because the cover's rectangles and the last scrim are known only after
    // all surfaces have been seen.
    for (std::size_t at = inPlay; at < surfaces.size(); ++at) {
        const Engine::Surface& surface = surfaces[at];
        if (IsWithin(*surface.object, cover) || !MustBeSeen(surface)) continue;
        const Engine::Rect rect = Engine::RectTransform::Of(*surface.object).ScreenRect();
        const bool isCovered =
            std::ranges::any_of(covers, [&](const Engine::Rect& each) { return Engine::Overlap(each, rect); });
        // An object can have more than one surface, so its path is entered only once.
        if (isCovered && std::ranges::find(covered, surface.object->Path()) == covered.end()) {
            covered.push_back(surface.object->Path());
        }
    }
    return covered;
}

void Tap(Driver& driver, Engine::SceneObject& button) {
    const Engine::Handle<Engine::RectTransform> rect = Engine::RectTransform::Of(button);
    // Measured anew on each call, since the button may still be moving into place.
    const auto isInReach = [&] { return Engine::Pointer::PressTarget(rect->ScreenRect().Center()) == &button; };
    // Waits up to 30 frames. The result is not used, because the checks below find out why the
    // button could not be reached.
    driver.RunUntil(isInReach, OpeningSeconds);

    // Taken after the wait, when the button may have moved from where it was first seen.
    const Engine::Vector2 centre = rect->ScreenRect().Center();
    const Engine::Vector2 screen = Engine::Screen::Size();
    // Tested before the reach, so that a button outside the screen gets its own message and is not
    // called covered.
    if (!Engine::Rect{0, 0, screen.x, screen.y}.Contains(centre)) {
        throw std::runtime_error(button.Path() + " is off screen");
    }
    if (!isInReach()) {
        const Engine::SceneObject* cover = Engine::Pointer::HitTest(centre);
        throw std::runtime_error(button.Path() + (cover ? " is covered by " + cover->Path() : " is out of reach"));
    }
    // Press and Release run a frame each, and the release happens where the press was, even if the
    // button has moved meanwhile.
    driver.Press(centre);
    driver.Release();
}

}  // namespace Playtest
