#include "framework/services/time/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/core/DebugEmpty.h"
#include "framework/core/routines/RoutineRunner.h"
#include "framework/core/time/DateTimeExtensions.h"
#include "framework/services/prefs/PrefsValue.h"
#include "framework/services/time/TimeSources.h"
#include "platform/Http.h"

namespace Zentri {
namespace {

using Engine::Application;
using Engine::Time;

constexpr Platform::HttpLimits ReplyLimits{.seconds = 10, .bytes = 64 * 1024};

PrefsFloat s_fFocusedTimeToday("PREFS_FOCUSED_TIME_TODAY", 0);
PrefsLong s_lFocusedTimeSavedTime("PREFS_FOCUSED_TIME_SAVED_TIME", 0);
PrefsDateTime s_dateLastFetched("PREFS_LAST_FETCHED_SERVER_TIME", DateTime::MinValue);

// An address that names only a host gets the source's usual path. Any other is used as it stands.
std::string SourceUrl(std::string_view setting, const std::string& usualPath) {
    const std::string& address = Application::Setting(setting);
    const std::size_t scheme = address.find("://");
    const bool hostOnly = scheme != std::string::npos && address.find_first_of("/?", scheme + 3) == std::string::npos;
    return hostOnly ? address + usualPath : address;
}

std::string FirstSourceUrl() {
    return SourceUrl("timeUrlFirst", "/api/json/utc/now");
}

std::string SecondSourceUrl() {
    return SourceUrl("timeUrlSecond", "/macros/echo?user_content_key=" + Application::Setting("timeContentKey") +
                                          "&lib=" + Application::Setting("timeLib"));
}

template <class Reply>
std::optional<DateTime> ParseTime(std::string_view text) {
    const std::optional<Reply> reply = Reply::Parse(text);
    return reply ? std::optional(reply->UtcNow()) : std::nullopt;
}

// The query holds an access token, so it stays out of the log.
std::string_view ForLog(std::string_view url) {
    return url.substr(0, url.find('?'));
}

// An error status still has a body, which may hold the time.
std::string_view ReplyText(std::string_view url, const Platform::HttpResponse& response) {
    if (response.result == Platform::HttpResponse::Result::TransportError) {
        DebugEmpty::LogErrorFormat("TimeManager.OnGetRequest('{0}') - isNetworkError!\nError: {1}", ForLog(url),
                                   response.error);
        return {};
    }
    DebugEmpty::LogFormat("TimeManager.OnGetRequest('{0}') - Success\nReceived: {1}", ForLog(url), response.body);
    return response.body;
}

}  // namespace

void TimeManager::PauseHandler::Pause() {
    if (!std::exchange(m_bRequested, true)) PauseGame(false);
}

void TimeManager::PauseHandler::Resume() {
    if (std::exchange(m_bRequested, false)) ResumeGame();
}

void TimeManager::SetTimeBaseScale(float fSpeed) {
    const float previous = baseTimeScale;
    baseTimeScale.SetValue(fSpeed);
    ApplyGameSpeed();
    DebugEmpty::LogFormat("TimeManager.SetTimeBaseScale('{0}') - previous baseTimeScale = '{1}'", fSpeed, previous);
}

void TimeManager::SetTimeScale(float timeScale) {
    const float previous = playTimeScale;
    playTimeScale.SetValue(timeScale);
    ApplyGameSpeed();
    DebugEmpty::LogFormat("TimeManager.SetTimeScale('{0}') - previous playTimeScale = '{1}'", timeScale, previous);
    onGameSpeed.Call();
}

void TimeManager::ApplyGameSpeed() {
    Time::SetScale(baseTimeScale.Value() * playTimeScale.Value());
}

void TimeManager::PauseGame(bool bSilently) {
    if (s_iPauseCount++ > 0) return;
    Time::SetScale(0);
    DebugEmpty::Log("TimeManager.PauseGame()");
    if (!bSilently) onPauseGame.Call();
}

void TimeManager::ResumeGame() {
    if (s_iPauseCount <= 0 || --s_iPauseCount > 0) return;
    if (!s_bTimeStoped) ApplyGameSpeed();
    DebugEmpty::LogFormat("TimeManager.ResumeGame() - restored timeScale to '{0}'", Time::Scale());
    onResumeGame.Call();
}

void TimeManager::TimeStop(bool bStop) {
    if (std::exchange(s_bTimeStoped, bStop) == bStop) return;
    if (bStop) {
        Time::SetScale(0);
    } else if (!isGamePaused()) {
        ApplyGameSpeed();
    }
}

bool TimeManager::IsPaused() {
    return Time::Scale() == 0;
}

float TimeManager::focusedTimeToday() {
    return s_fFocusedTimeToday.Value() + s_fFocusedTime - s_fFocusedTimeTodayStarted;
}

void TimeManager::Describe(Engine::Description& d) {
    d.Field("resumeTimeOut", resumeTimeOut);
    d.Field("fetchInterval", fetchInterval);
}

void TimeManager::OnStart() {
    m_dateTimeLastUpdate = DateTime(s_lFocusedTimeSavedTime.Value());
    SetServerTime(DateTime::UtcNow());
    FetchServerTime();
}

void TimeManager::OnFrame() {
    if (s_bFetchedFinished) {
        UpdateTime();
        if (m_HasFocus) CountFocusedTime();
    }
    // A failed fetch is repeated, since the device's clock that serves meanwhile is the player's to set.
    const bool unsynced = s_bFetchedFinished && !s_bSyncedServerTime;
    const bool refreshDue = Time::RealNow() > s_fFetchedRealTime + fetchInterval;
    if ((unsynced || refreshDue) && isRetryDue() && !isFetching()) FetchServerTime();

    const double age = std::abs((Now() - s_dateLastFetched.Value()).TotalSeconds());
    s_bExpiredServerTime = age > fetchInterval * EXPIRE_LIMIT;
}

void TimeManager::CountFocusedTime() {
    // The first frame after a return may be as long as the absence.
    if (!std::exchange(m_bFocusedNow, false)) s_fFocusedTime += Time::RealDelta();
    const DateTime now = LocalNow();
    if (DateTimeExtensions::HasDayPassed(m_dateTimeLastUpdate, now)) {
        s_fFocusedTimeToday.SetValue(0);
        s_fFocusedTimeTodayStarted = s_fFocusedTime;
        onLocalDayPassed.Call();
    }
    focusedSeconds.SetValue(Engine::Truncate(s_fFocusedTime));
    m_dateTimeLastUpdate = now;
}

void TimeManager::OnApplicationPause(bool paused) {
    DebugEmpty::LogFormat("TimeManager.OnApplicationPause('{0}')", paused);
    if (paused) {
        PauseGame(false);
    } else if (!onCheckResume || onCheckResume()) {
        ResumeGame();
    }
    CheckReturn(paused);
}

void TimeManager::OnApplicationFocus(bool focused) {
    DebugEmpty::LogFormat("TimeManager.OnApplicationFocus('{0}')", focused);
    m_HasFocus = focused;
    CheckReturn(!focused);
}

void TimeManager::CheckReturn(bool paused) {
    if (paused) {
        m_fApplicationPausedRealTime = Time::RealNow();
        return;
    }
    m_bFocusedNow = true;
    if (Time::RealNow() - m_fApplicationPausedRealTime > resumeTimeOut) {
        FetchServerTime();
        onTimeOut.Call();
    }
}

void TimeManager::OnDestroy() {
    // Without a start the last run's date was never read, and saving would erase it.
    if (m_timeClientGap == TimeSpan::MinValue) return;
    s_fFocusedTimeToday.SetValue(focusedTimeToday());
    s_lFocusedTimeSavedTime.SetValue(m_dateTimeLastUpdate.Ticks());
    // What is stored now must not count again after a reload of the scene.
    s_fFocusedTimeTodayStarted = s_fFocusedTime;
}

void TimeManager::SetServerTime(DateTime newServerTime) {
    DebugEmpty::LogFormat("TimeManager.SetServerTime('{0}')", newServerTime);
    m_timeClientGap = newServerTime - DateTime::UtcNow();
    // The device's clock moves between the two readings, and offsets are whole minutes.
    m_timeLocalGap = TimeSpan::FromMinutes(std::round((DateTime::Now() - DateTime::UtcNow()).TotalMinutes()));
    UpdateTime();
}

void TimeManager::UpdateTime() {
    s_dateServerTime = DateTime::UtcNow() + m_timeClientGap;
    s_dateLocalTime = (s_dateServerTime + m_timeLocalGap).WithKind(DateTimeKind::Local);
}

// A service that fails is asked again at once, and then ever more rarely in real time, so that a broken or busy service
// is not asked every frame, neither while paused nor once the refresh is overdue.
bool TimeManager::isRetryDue() const {
    return m_iFailedFetches == 0 || Time::PreciseRealNow() >= m_dRetryRealTime;
}

void TimeManager::NoteFetchEnded() {
    if (s_bSyncedServerTime) {
        m_iFailedFetches = 0;
        return;
    }
    // The first failure waits for nothing, the second for the first wait. The count stops where the wait would be
    // far beyond any interval.
    m_iFailedFetches = std::min(m_iFailedFetches + 1, 32);
    const double longest = std::min(static_cast<double>(fetchInterval), LONGEST_RETRY_WAIT);
    const double wait =
        m_iFailedFetches == 1 ? 0 : std::min(std::ldexp(FIRST_RETRY_WAIT, m_iFailedFetches - 2), longest);
    m_dRetryRealTime = Time::PreciseRealNow() + wait;
}

bool TimeManager::isFetching() const {
    return m_coFetchServerTime && m_coFetchServerTime->isRunning();
}

void TimeManager::FetchServerTime() {
    DebugEmpty::Log("TimeManager.FetchServerTime() - Started");
    if (isFetching()) return DebugEmpty::LogWarning("TimeManager.FetchServerTime() - isRunning");
    RoutineRunnerExtension::SafeStartCo(*this, m_coFetchServerTime, CoFetchServerTime(), nullptr);
    DebugEmpty::Log("TimeManager.FetchServerTime() - Ended");
}

Engine::Routine TimeManager::CoFetchServerTime() {
    DebugEmpty::Log("TimeManager.CoFetchServerTime() - Started");
    co_await CoQuerySource(FirstSourceUrl(), &ParseTime<TimeVarnholt>);
    if (!s_bSyncedServerTime) co_await CoQuerySource(SecondSourceUrl(), &ParseTime<TimePellarin>);
    if (!s_bSyncedServerTime) SetServerTime(DateTime::UtcNow());
    NoteFetchEnded();
    s_bFetchedFinished = true;
    DebugEmpty::Log("TimeManager.CoFetchServerTime() - s_bFetchedFinished = true");
}

// A source without an address fails without a request.
Engine::Routine TimeManager::CoQuerySource(std::string url, Parser parse) {
    DebugEmpty::LogFormat("TimeManager.CoFetchServerTime({0})", ForLog(url));
    std::optional<DateTime> time;
    if (!url.empty()) {
        const std::unique_ptr<Platform::HttpRequest> request = Engine::Device().http->Get(url, ReplyLimits);
        // The runner resumes this every frame, whatever it waits for.
        while (!request->IsDone()) co_await Engine::NextFrame();
        time = parse(ReplyText(url, request->Response()));
    }
    s_bSyncedServerTime = time.has_value();
    if (!time) co_return;
    s_dateLastFetched.SetValue(*time);
    s_fFetchedRealTime = Time::RealNow();
    SetServerTime(*time);
}

void SceneObjectExtensions::SetActiveWithPause(Engine::SceneObject* object, bool bActive) {
    if (!object || object->IsActive() == bActive) return;
    object->SetActive(bActive);
    if (bActive) {
        TimeManager::PauseGame(false);
    } else {
        TimeManager::ResumeGame();
    }
}

}  // namespace Zentri
