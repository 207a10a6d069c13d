#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/EventEx.h"

namespace Engine {
class Text;
}

namespace Tessary {

// Counts down to the start of play, a second for each text, and then states the stage's goal.
class StageStartCountText : public Engine::Component {
public:
    struct TextInfo {
        Engine::Handle<Engine::Text> Text;
        Engine::Color OriColor;

        void Describe(Engine::Description& d);
    };

    static inline Zentri::EventEx::Type<> onFinishCount;

    std::vector<TextInfo> CountTexts;
    Engine::Handle<Engine::Text> ClearConditionText;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    // A run that is left early must not show its last text to the next one.
    void OnDisable() override { ResetTexts(); }

    void StartCount();

private:
    Engine::Routine CoCount();
    void ResetTexts();
};

// A banner with the stage's number.
class ClearMessage : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> RootObj;
    Engine::Handle<Engine::Text> StageName;

    void Describe(Engine::Description& d) override;

    void Show();
    void Hide();
};

}  // namespace Tessary
