#pragma once

#include "framework/services/analytics/AnalyticsManager.h"

namespace Tessary {

// Reports how far players get: the first start of the app, and the n-th run started and finished.
class GameAnalyticsManager : public Zentri::AnalyticsManager {
public:
    // A member's name is the name of its step's event.
    enum class FUNNEL_START {
        FIRST_OPEN = 1,
        GAME_START_FIRST = 100,
        GAME_START_SECOND,
        GAME_START_THIRD,
        GAME_START_FOURTH,
        GAME_START_FIFTH,
        GAME_START_6,
        GAME_START_7,
        GAME_START_8,
        GAME_START_9,
        GAME_START_10,
        GAME_START_15,
        GAME_START_20,
        GAME_START_30,
        GAME_START_40,
        GAME_START_50,
        GAME_START_60,
        GAME_START_70,
        GAME_START_80,
        GAME_START_90,
        GAME_START_100,
        GAME_START_150,
        GAME_START_200,
    };

    enum class FUNNEL_END {
        GAME_END_FIRST = 200,
        GAME_END_SECOND,
        GAME_END_THIRD,
        GAME_END_FOURTH,
        GAME_END_FIFTH,
        GAME_END_6,
        GAME_END_7,
        GAME_END_8,
        GAME_END_9,
        GAME_END_10,
        GAME_END_15,
        GAME_END_20,
        GAME_END_30,
        GAME_END_40,
        GAME_END_50,
    };

    // Waits for the service when it is not ready.
    static void LogFirstOpen();
    // These two are dropped when it is not, and a later step makes up for them.
    static void LogStartPlay(int startCount);
    static void LogEndPlay(int endCount);

    void OnInitialized() override;

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline bool s_isReservedFirstOpen = false;
};

}  // namespace Tessary

template <>
inline constexpr int Engine::HighestEnumerator<Tessary::GameAnalyticsManager::FUNNEL_START> =
    static_cast<int>(Tessary::GameAnalyticsManager::FUNNEL_START::GAME_START_200);

template <>
inline constexpr int Engine::HighestEnumerator<Tessary::GameAnalyticsManager::FUNNEL_END> =
    static_cast<int>(Tessary::GameAnalyticsManager::FUNNEL_END::GAME_END_50);
