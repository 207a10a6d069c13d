/*
 * Turns the first start and the counts of runs into analytics events and funnel steps. Starts and
 * ends share LogRun, which takes a count's position in Milestones as the offset from the funnel's
 * first step, so Milestones and both enumerations must keep the same order. A first open that
 * comes before the service is ready waits in a static flag until OnInitialized.
 */
#include "game/meta/account/GameAnalyticsManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tessary {
namespace {

using Analytics = Zentri::AnalyticsManager::Analytics;
using Funnel = Zentri::AnalyticsManager::Funnel;
using FUNNEL_START = GameAnalyticsManager::FUNNEL_START;
using FUNNEL_END = GameAnalyticsManager::FUNNEL_END;

constexpr char StartFunnel[] = "FUNNEL_TESSARY_START";
constexpr char EndFunnel[] = "FUNNEL_TESSARY_END";

// The run counts that are steps, in the order of the steps. The funnel of ended runs stops early.
constexpr std::array Milestones = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200};

void LogFunnelStep(const char* funnel, int step) {
    static bool s_Registered = false;
    // Both funnels are registered once, ahead of the first step logged for either.
    if (!std::exchange(s_Registered, true)) {
        Funnel::AddSteps<FUNNEL_START>(StartFunnel);
        Funnel::AddSteps<FUNNEL_END>(EndFunnel);
    }
    Funnel::LogStep(funnel, step);
}

template <class Step>
void LogRun(const char* event, const char* funnel, Step firstStep, int count) {
    if (!GameAnalyticsManager::isInitialized.value()) return;
    Analytics::LogEvent(event);
    const auto milestone = std::ranges::find(Milestones, count);
    // Count 15 is at position 10, so a start gives step 110, GAME_START_15. An end at count 60
    // gives 215, past GAME_END_50 at 214, and count 11 is no milestone: both log the event alone.
    const int step = static_cast<int>(firstStep) + static_cast<int>(milestone - Milestones.begin());
    if (milestone != Milestones.end() && step <= Engine::HighestEnumerator<Step>) LogFunnelStep(funnel, step);
}

}  // namespace

void GameAnalyticsManager::LogFirstOpen() {
    // Assigned both ways, so that the repeat call from OnInitialized also clears the flag once the
    // service is ready.
    s_isReservedFirstOpen = !isInitialized.value();
    if (!s_isReservedFirstOpen) LogFunnelStep(StartFunnel, static_cast<int>(FUNNEL_START::FIRST_OPEN));
}

void GameAnalyticsManager::LogStartPlay(int startCount) {
    LogRun(Platform::Analytics::EventLevelStart, StartFunnel, FUNNEL_START::GAME_START_FIRST, startCount);
}

void GameAnalyticsManager::LogEndPlay(int endCount) {
    LogRun(Platform::Analytics::EventLevelEnd, EndFunnel, FUNNEL_END::GAME_END_FIRST, endCount);
}

void GameAnalyticsManager::OnInitialized() {
    AnalyticsManager::OnInitialized();
    if (s_isReservedFirstOpen) LogFirstOpen();
}

}  // namespace Tessary
