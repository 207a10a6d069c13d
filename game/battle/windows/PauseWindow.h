#pragma once

#include <vector>

#include "game/battle/windows/SkillWindow.h"

namespace Engine {
class ScrollView;
}

namespace Tessary {

class Content_Artifact;

// Holds the game and shows the run so far.
class PauseWindow : public RunSummaryWindow {
public:
    Engine::Handle<Engine::Text> Level_Text;
    Engine::Handle<Engine::Text> Kill_Text;
    Engine::Handle<Zentri::ChildMaker> ChildMaker_Skill;
    Engine::Handle<Engine::ScrollView> ScrollRect;
    Engine::Handle<Engine::RectTransform> ScrollRectTransform;
    std::vector<Engine::Handle<Content_Artifact>> ArtifactSlots;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    // Does nothing once the stage is cleared, or while something else holds the game.
    void Open() override;
    // Play resumes after the touch stick's get-ready wait.
    void Close() override;
    // For a run that ends in the frame in which it was paused: closes without the wait.
    void Dismiss();
    void OnClearStage() { Dismiss(); }

    void UpdateInfo();
    void OnOpenEnd();

    void OnClickContinue() { Close(); }
    void OnClickQuit();
    // Nothing of the run is paid or recorded.
    void ToLobby();
};

class PauseButton : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;

    void OnClickPause();
};

}  // namespace Tessary
