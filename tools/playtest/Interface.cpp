#include "tools/playtest/Interface.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Playtest {
namespace {

// A window that has just opened is still moving, or guards against stray touches.
constexpr double OpeningSeconds = 0.5;

Engine::SceneObject* Lookup(const std::string& path) {
    if (path.starts_with('/')) return Engine::Scene::Find(path.substr(1));
    return Engine::Scene::Find(path == "." ? "UI" : "UI/" + path);
}

bool IsBoundTo(const Engine::Component& component, std::string_view handler) {
    if (const auto* button = dynamic_cast<const Engine::Button*>(&component)) return button->OnClick.IsBoundTo(handler);
    if (const auto* toggle = dynamic_cast<const Engine::Toggle*>(&component)) {
        return toggle->OnValueChanged.IsBoundTo(handler);
    }
    const auto* trigger = dynamic_cast<const Engine::EventTrigger*>(&component);
    return trigger && (trigger->OnClick.IsBoundTo(handler) || trigger->OnDown.IsBoundTo(handler) ||
                       trigger->OnUp.IsBoundTo(handler));
}

}  // namespace

Engine::SceneObject& FindInterface(const std::string& path) {
    Engine::SceneObject* object = Lookup(path);
    if (!object) throw std::runtime_error(fmt::format("the interface has no '{}'", path));
    return *object;
}

bool IsOnShow(const std::string& path) {
    const Engine::SceneObject* object = Lookup(path);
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
    for (const Engine::Component* component : root.GetComponentsInChildren<Engine::Component>()) {
        if (component->IsActiveAndEnabled() && IsBoundTo(*component, handler)) buttons.push_back(&component->Owner());
    }
    return buttons;
}

void Tap(Driver& driver, Engine::SceneObject& button) {
    const Engine::Handle<Engine::RectTransform> rect = Engine::RectTransform::Of(button);
    const auto isInReach = [&] { return Engine::Pointer::PressTarget(rect->ScreenRect().Center()) == &button; };
    driver.RunUntil(isInReach, OpeningSeconds);

    const Engine::Vector2 centre = rect->ScreenRect().Center();
    const Engine::Vector2 screen = Engine::Screen::Size();
    if (!Engine::Rect{0, 0, screen.x, screen.y}.Contains(centre)) {
        throw std::runtime_error(button.Path() + " is off screen");
    }
    if (!isInReach()) {
        const Engine::SceneObject* cover = Engine::Pointer::HitTest(centre);
        throw std::runtime_error(button.Path() + (cover ? " is covered by " + cover->Path() : " is out of reach"));
    }
    driver.Press(centre);
    driver.Release();
}

}  // namespace Playtest
