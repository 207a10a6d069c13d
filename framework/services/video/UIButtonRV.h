#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"
#include "framework/core/events/EventEx.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zentri {

class TimeFormat;

// The widgets of a video button. Each may be missing.
struct UIHndButtonRV {
    Engine::Handle<Engine::SceneObject> m_objButton;
    Engine::Handle<Engine::Button> m_btnReward;
    Engine::Handle<Engine::Text> m_txtReward;

    void Describe(Engine::Description& d);

    void Initialize(const EventEx::On<>& onClick) const;
    void ShowButton(bool show) const;
    void SetRewardText(const std::string& szReward) const;
};

// Plays a video for a reward that the scene binds. All such buttons share one growing cool-down.
class UIButtonRV : public Engine::Component {
public:
    static constexpr char EventRvPlayStart[] = "RewardVideo_StartedPlay";
    static constexpr char EventRvPlayFailed[] = "RewardVideo_FailedPlay";
    static constexpr char EventRvRewarded[] = "RewardVideo_Rewarded";
    static constexpr char EventRvTimeLimit[] = "RewardVideo_TimeLimit";
    static constexpr char ParameterRvType[] = "RewardType";
    static constexpr char ParameterButtonName[] = "ButtonName";

    // Real seconds from the first reward of a streak to each of its rewards.
    static constexpr std::array<float, 4> REWARD_VIDEO_COOLTIMES{0, 3, 30, 60};
    // A streak is forgotten this long after its cool-down.
    static constexpr float REWARD_VIDEO_COOL_INIT_TIME = 60;

    static inline EventEx::Type<> onVideoUnavailable;
    // With the rewards taken in this streak, and the real time at which the cool-down ends.
    static inline EventEx::Type<int, float> onLimitRewardedTime;

    UIHndButtonRV m_uiHandle;
    bool m_isRewardAgain = false;
    bool m_isHideUnloaded = false;
    Engine::Listeners<bool> m_eventOnReward;  // with whether the video has closed
    Engine::Listeners<bool> m_eventOnClose;   // with whether it has rewarded
    Engine::Listeners<> m_eventOnRewardComplete;
    Engine::Listeners<> m_eventOnVideoUnavailable;
    std::string m_szLogValue;

    // False inside the cool-down.
    static bool CheckRewardedTime();
    static void SetRewardedTime();
    // {0} of the format is the length of that cool-down, and {1} the index.
    static std::string GetRewardLimitText(int argIndex, const std::string& argTextFormat,
                                          const TimeFormat& argTimeFormat);

    static void ShowRewardVideo(UIButtonRV& button);
    static void ClearRewardVideo();

    bool isRewardFinished() const { return m_bRewarded && !m_isRewardAgain; }
    void OnClickOpenVideo();

    void Describe(Engine::Description& d) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void WatchVideo();
    void ShowReadiness();
    void OnReadyRewardVideo();
    void OnNoRewardVideo();
    void OnVideoAvailable();
    void OnVideoUnavailable();
    void OnRewardedVideo();
    void OnClosedVideo();
    void LeaveShowing();
    void LogEvent(const char* name) const;

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline constinit Engine::Handle<UIButtonRV> s_buttonOnShow;
    static inline int s_iRewardedIndex = 0;
    static inline float s_fFirstRewardedTime = 0;

    bool m_bPlayingVideo = false;
    bool m_bClosed = false;
    bool m_bRewarded = false;
};

}  // namespace Zentri
