#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/core/events/ObservableNumber.h"
#include "framework/core/time/DateTime.h"

namespace Zentri {

class RoutineRunner;

// The owner of time: the engine's time scale, the pause count, a clock corrected against a time service, and the time
// that the game has had the focus. The static side works without the component, on the device's clock.
class TimeManager : public Engine::Component {
public:
    // Lets its owner hold at most one pause.
    class PauseHandler {
    public:
        void Pause();
        void Resume();

    private:
        bool m_bRequested = false;
    };

    // The server's time expires after this many fetch intervals.
    static constexpr int EXPIRE_LIMIT = 5;
    // Real seconds before the second retry of a failing time service. Each later retry waits twice as long as the one
    // before, up to `fetchInterval` or LONGEST_RETRY_WAIT, whichever is shorter: a network that comes back serves the
    // clock within a minute.
    static constexpr double FIRST_RETRY_WAIT = 1;
    static constexpr double LONGEST_RETRY_WAIT = 60;

    // On a return after more than `resumeTimeOut`, and possibly twice for one return.
    static inline EventEx::Type<> onTimeOut;
    // When set, it decides whether a returning application resumes.
    static inline EventEx::Check<> onCheckResume;
    static inline EventEx::Type<> onPauseGame;
    static inline EventEx::Type<> onResumeGame;
    static inline EventEx::Type<> onGameSpeed;
    static inline EventEx::Type<> onLocalDayPassed;

    static inline ObEncFloat baseTimeScale{1};
    static inline ObEncFloat playTimeScale{1};
    static inline ObEncInt focusedSeconds;

    float resumeTimeOut = 600;
    float fetchInterval = 600;

    // The time scale is the product of the two factors. A change takes effect at once, even during a pause.
    static void SetTimeBaseScale(float fSpeed);
    static void SetTimeScale(float timeScale);
    static void ApplyGameSpeed();

    // Pauses nest. A silent one does not raise onPauseGame.
    static void PauseGame(bool bSilently);
    static void ResumeGame();
    // While stopped, the end of a pause leaves the time scale at 0.
    static void TimeStop(bool bStop);
    static bool isGamePaused() { return s_iPauseCount > 0; }
    static bool isTimeStoped() { return s_bTimeStoped; }
    // The time scale is 0, whatever the cause.
    static bool IsPaused();

    // The device's clock until the first fetch has ended. From then on they move once a frame.
    static DateTime Now() { return s_bFetchedFinished ? s_dateServerTime : DateTime::UtcNow(); }
    static DateTime LocalNow() { return s_bFetchedFinished ? s_dateLocalTime : DateTime::Now(); }
    static DateTime GetTime() { return Now(); }
    static DateTime GetLocalTime() { return LocalNow(); }
    static bool isSyncedServerTime() { return s_bSyncedServerTime; }
    static bool isFetchedFinished() { return s_bFetchedFinished; }
    static bool isExpiredServerTime() { return s_bExpiredServerTime; }

    // Real seconds with the focus: in this process, and on this local day.
    static float focusedTime() { return s_fFocusedTime; }
    static float focusedTimeToday();

    // Asks `timeUrlFirst` and then `timeUrlSecond`. When neither answers, the device's clock serves.
    void FetchServerTime();
    bool isFetching() const;
    void SetServerTime(DateTime newServerTime);
    void UpdateTime();

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    using Parser = std::optional<DateTime> (*)(std::string_view reply);

    void CheckReturn(bool paused);
    bool isRetryDue() const;
    void NoteFetchEnded();
    void CountFocusedTime();
    Engine::Routine CoFetchServerTime();
    Engine::Routine CoQuerySource(std::string url, Parser parse);

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline int s_iPauseCount = 0;
    static inline bool s_bTimeStoped = false;
    static inline float s_fFocusedTime = 0;
    static inline float s_fFocusedTimeTodayStarted = 0;
    static inline DateTime s_dateServerTime;
    static inline DateTime s_dateLocalTime;
    static inline bool s_bSyncedServerTime = false;
    static inline bool s_bFetchedFinished = false;
    static inline bool s_bExpiredServerTime = false;
    static inline float s_fFetchedRealTime = 0;

    float m_fApplicationPausedRealTime = 0;
    DateTime m_dateTimeLastUpdate;
    bool m_bFocusedNow = false;
    bool m_HasFocus = true;
    TimeSpan m_timeClientGap = TimeSpan::MinValue;
    TimeSpan m_timeLocalGap = TimeSpan::MinValue;
    Engine::Handle<RoutineRunner> m_coFetchServerTime;
    int m_iFailedFetches = 0;  // in a row, since the last fetch that synced
    double m_dRetryRealTime = 0;
};

namespace SceneObjectExtensions {

// Holds one pause for as long as the object is shown through this call. Null is ignored.
void SetActiveWithPause(Engine::SceneObject* object, bool bActive);

}  // namespace SceneObjectExtensions

}  // namespace Zentri
