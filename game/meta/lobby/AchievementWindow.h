#pragma once

#include <vector>

#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/AchievementManager.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Tessary {

// One row of the achievement window. A row whose ID names no achievement stays as the scene made it.
class Content_Achievement : public Engine::Component {
public:
    int ID = 1;
    Engine::Handle<Engine::Text> Progress;
    Engine::Handle<Engine::Text> Reward;
    Engine::Handle<Engine::Text> Reward_RV;
    Engine::Handle<Engine::Slider> Slider;
    Engine::Handle<Engine::SceneObject> ButtonRoot;
    Engine::Handle<Engine::SceneObject> ProgressRoot;
    Engine::Handle<Engine::SceneObject> CompleteRoot;

    void Describe(Engine::Description& d) override;

    void UpdateInfo();
    bool IsCanReceiveReward() const { return Row() && Row()->IsCanReceiveReward(); }
    bool IsComplete() const { return Row() && Row()->IsComplete(); }

    void OnClickReward() { Receive(false); }
    // The video button calls this once the video has paid out.
    void OnClickReward_RV() { Receive(true); }

private:
    const AchievementManager::Achievement* Row() const { return AchievementManager::instance()->GetAchievement(ID); }
    void Receive(bool isRV);
};

class AchievementWindow : public BaseWindow {
public:
    Engine::Handle<Engine::SceneObject> SlotRoot;

    void Describe(Engine::Description& d) override;
    void Init() override;
    void Open() override;
    void Close() override;

    // Rows with a reward waiting go to the top, and finished ones to the bottom.
    void UpdateInfo();
    void OnClickClose() { Close(); }

private:
    std::vector<Engine::Handle<Content_Achievement>> m_Contents;
};

}  // namespace Tessary
