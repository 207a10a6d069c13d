#pragma once

#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/UIManager.h"
#include "tests/game/GameTest.h"

namespace Testing {

// Works the game's windows with the pointer. Paths start below the interface root.
class WindowTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Tessary::UIManager& Ui() { return *Tessary::UIManager::instance(); }

    // The first object of that name in the window.
    static Engine::SceneObject& Part(const std::string& window, const std::string& name) {
        for (Engine::Component* part :
             Find("UI/" + window).GetComponentsInChildren<Engine::Component>(Engine::SceneObject::Search::All)) {
            if (part->Owner().Name() == name) return part->Owner();
        }
        throw std::runtime_error(window + " has no " + name);
    }

    static Engine::Vector2 CentreOf(Engine::SceneObject& object) {
        return Engine::RectTransform::Of(object).ScreenRect().Center();
    }

    // The texts on show, each followed by '|'.
    static std::string TextsOf(const Engine::SceneObject& root) {
        std::string texts;
        for (const Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) texts += text->PlainText() + '|';
        return texts;
    }

    // Waits until the button can be reached, and taps it.
    void Click(const std::string& window, const std::string& name) {
        Engine::SceneObject& button = Part(window, name);
        RunUntil([&] { return Engine::Pointer::PressTarget(CentreOf(button)) == &button; });
        Tap(CentreOf(button));
    }
};

}  // namespace Testing
