/*
 * Holds the fixed names and numbers that the game's code shares: storage keys, markers for missing
 * values, and the limits of points and totals. Each is an inline constant, so all files that
 * include them share one definition.
 */
#pragma once

#include <cstdint>
#include <limits>

namespace Tessary::Constants {

// The names under which the account is stored. One that ends in '_' is a prefix.
inline constexpr char PlayerPrefKey_FirstOpen[] = "FirstOpen";
inline constexpr char PlayerPrefKey_CurrentLanguage[] = "CurrentLanguage";
inline constexpr char PlayerPrefKey_Point[] = "Point";
// The stored text differs from the constant's name, and it is the text that finds saved data.
// Changing it would leave existing values unread.
inline constexpr char PlayerPrefKey_ClassOpenProgress[] = "Research";
inline constexpr char PlayerPrefKey_NextOpenClass[] = "NextOpenClass";
inline constexpr char PlayerPrefKey_ResearchInfo[] = "ResearchInfo";
inline constexpr char PlayerPrefKey_ClassProgress[] = "ClassProgress_";
inline constexpr char PlayerPrefKey_SelectedClassKind[] = "SelectedClassKind";
inline constexpr char PlayerPrefKey_BestTime[] = "BestTime_";
inline constexpr char PlayerPrefKey_BestKill[] = "BestKill_";
inline constexpr char PlayerPrefKey_TotalKill[] = "TotalKill_";
inline constexpr char PlayerPrefKey_TotalTime[] = "TotalTime_";
inline constexpr char PlayerPrefKey_StageOpen[] = "StageOpen_";
inline constexpr char PlayerPrefKey_ClearStage[] = "ClearStage";
inline constexpr char PlayerPrefKey_SelectedStageID[] = "SelectedStageID";
// The '_' stands inside the text and not at its end, so this is a complete key.
inline constexpr char PlayerPrefKey_NoViewCountCollectRV[] = "NoViewCount_CollectRV";
inline constexpr char PlayerPrefKey_PlayCount[] = "PlayCount";
inline constexpr char PlayerPrefKey_PlayEndCount[] = "PlayEndCount";
inline constexpr char PlayerPrefKey_ReceiveWelcomeGift[] = "ReceiveWelcomeGift";
inline constexpr char PlayerPrefKey_SoundOnOff[] = "SoundOnOff";
inline constexpr char PlayerPrefKey_Vibration[] = "Vibration";
inline constexpr char PlayerPrefKey_FreeExperienceAI[] = "FreeExperienceAI";
inline constexpr char PlayerPrefKey_AchievementRecord[] = "RecordAchievement_";
inline constexpr char PlayerPrefKey_UncollectedResult[] = "UncollectedResult";

// Markers for a missing value.
inline constexpr char Unknown[] = "Unknown";
// The lowest int, so that 0 and ordinary negative numbers remain usable as real values.
inline constexpr int IntUnknown = std::numeric_limits<int>::min();
// Here a real 0 cannot be told from a missing value.
inline constexpr unsigned UIntUnknown = 0;
// Uses lowest() because min() of a float is the smallest positive normal number, not the most
// negative one.
inline constexpr float FloatUnknown = std::numeric_limits<float>::lowest();

// The class level that the class trial describes.
inline constexpr int ExperienceAI_Level = 5;

inline constexpr int GainMinPoint = 20;
inline constexpr int GainMaxPoint = 2000;
inline constexpr int ResearchClassPointStep = 50;
// Four steps of 50 make 200, so counting up from 0 by steps lands on the maximum exactly.
inline constexpr int ResearchClassPointMax = 200;

// The caps of the account's balance and totals.
inline constexpr std::int64_t Point_Max = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t Tatal_Kill_Max = std::numeric_limits<std::int64_t>::max();
inline constexpr float Tatal_Time_Max = 6000;

}  // namespace Tessary::Constants
