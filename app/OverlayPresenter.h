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
class RectTransform;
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
// at a time and one of a subject, and take no input at all. While saving fails a line says so, and the full notice
// comes back for a change that fails to save once the last has gone, at most once a minute of real time. They lie
// over the game where it shows no button, gauge or text, or, while a window is open, in a band that it leaves them.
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
    bool IsToBeShown(const Platform::PlayerNotice& notice);
    void Show(Platform::PlayerNotice notice);
    void PlaceNotices();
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
    Engine::Handle<Engine::RectTransform> m_Notices;
    Engine::Handle<Engine::SceneObject> m_SavingLine;
    // One notice at a time, each until it is read.
    Engine::Handle<Engine::SceneObject> m_Notice;
    Engine::Handle<Engine::Animator> m_NoticeMotion;
    // A notice is a warning but for the one that saving works again.
    Engine::Handle<Engine::Image> m_NoticeFrame;
    Engine::Handle<Engine::Image> m_NoticeIcon;
    Engine::Color m_WarningColor;
    const Engine::Sprite* m_WarningIcon = nullptr;
    Engine::Color m_GoodNewsColor;
    const Engine::Sprite* m_GoodNewsIcon = nullptr;
    Engine::Handle<Engine::Text> m_NoticeText;
    Platform::PlayerNotice m_ShownNotice;
    // Oldest first, none of the shown notice's subject, and one of each other.
    std::deque<Platform::PlayerNotice> m_WaitingNotices;
    bool m_SavingFails = false;
    // In real time.
    double m_SavingNoticeShownAt = 0;
    // From the top of the safe area to the notices' top, over the game and over a window; and below them, what a window
    // leaves free besides their own height.
    float m_TopOverGame = 0;
    float m_TopOverWindows = 0;
    float m_BandBelow = 0;
    float m_HeldBand = 0;  // in pixels, while saving fails
};

}  // namespace App
