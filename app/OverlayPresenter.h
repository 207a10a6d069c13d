#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/Overlays.h"

namespace Engine {
class Animator;
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace Engine

namespace Zentri {
class ChildMaker;
}

namespace App {

// One board of the leaderboard overlay.
class OverlayScoreRow : public Engine::Component {
public:
    void Show(const Platform::Overlays::Score& score);

    void Describe(Engine::Description& d) override;

private:
    struct Look {
        std::string korean;
        const Engine::Sprite* icon = nullptr;

        void Describe(Engine::Description& d);
    };

    Engine::Handle<Engine::Image> m_Icon;
    Engine::Handle<Engine::Text> m_Name;
    Engine::Handle<Engine::Text> m_Score;
    // By the board's id, which is its English name too.
    std::map<std::string, Look> m_Looks;
};

// Draws what the desktop's services show over the game, and plays the video card in the engine's real time. The card
// and the leaderboard take all input while they are open. The machine's notices are shown in the player's language, one
// at a time and one of a subject, and take no input at all.
class OverlayPresenter : public Engine::Component {
public:
    // Beside the scene, so that every scene has it and a reload keeps it.
    static void Create(std::shared_ptr<Platform::Overlays> overlays);

    void OnClickClose();

    void Describe(Engine::Description& d) override;
    void OnFrame() override;

private:
    void PlayVideo();
    void ShowLeaderboard(const std::vector<Platform::Overlays::Score>& scores);
    void FitScoreList();
    void ShowToast(Platform::Overlays::Toast toast);
    void ShowNotices();
    void TakeKeysWhileCovering();

    std::shared_ptr<Platform::Overlays> m_Overlays;

    Engine::Handle<Engine::SceneObject> m_Video;
    Engine::Handle<Engine::Text> m_SecondsLeft;
    Engine::Handle<Engine::Image> m_Dial;
    Engine::Handle<Engine::SceneObject> m_Leaderboard;
    Engine::Handle<Engine::ScrollView> m_ScoreList;
    Engine::Handle<Zentri::ChildMaker> m_Scores;
    Engine::Handle<Engine::SceneObject> m_NoScore;
    // Has a child named after each toast.
    Engine::Handle<Engine::SceneObject> m_Toasts;
    // One notice at a time, each until it is read.
    Engine::Handle<Engine::SceneObject> m_Notice;
    Engine::Handle<Engine::Animator> m_NoticeMotion;
    Engine::Handle<Engine::Text> m_NoticeText;
    Platform::PlayerNotice m_ShownNotice;
    // Oldest first, none of the shown notice's subject, and one of each other.
    std::deque<Platform::PlayerNotice> m_WaitingNotices;
};

}  // namespace App
