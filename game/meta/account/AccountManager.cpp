/*
 * Keeps what outlasts a run: points, class and stage progress, records, settings and a result not
 * yet collected. Progress lives in cloud values, which the constructor creates, then bounds, then
 * gives their conditions for a restore. The choices of this device, such as the sound or the
 * selected class, go straight to the platform's preferences, and the uncollected result goes to
 * the encrypted ones. When the cloud has loaded, the account settles its own state first and only
 * then tells the class and play managers.
 */
#include "game/meta/account/AccountManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/Application.h"
#include "framework/core/text/Format.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/cloud/Leaderboards.h"
#include "game/Constants.h"
#include "game/battle/flow/PlayManager.h"
#include "game/meta/account/GameAnalyticsManager.h"
#include "platform/Preferences.h"

namespace Tessary {
namespace {

using namespace Constants;
using Kind_Class = ClassManager::Kind_Class;
using Zentri::CloudData;
using Zentri::CloudManager;
using Zentri::Format;

constexpr auto Latest = Zentri::CloudPersistence::Latest;
constexpr int Korean = static_cast<int>(Engine::SystemLanguage::Korean);
constexpr int English = static_cast<int>(Engine::SystemLanguage::English);

Platform::Preferences& Preferences() {
    return *Engine::Device().preferences;
}

// Only the first class is open from the start.
CloudData<ClassProgressInfo> MakeClassProgress(Kind_Class kind) {
    // The key joins the prefix and the kind, and has to agree with the ClassProgress_ entries of
    // AlwaysWritten. Rookie starts at level 1 and the other classes at 0.
    return {Format("{0}{1}", PlayerPrefKey_ClassProgress, kind), Latest, std::nullopt,
            ClassProgressInfo{.ClassKind = kind, .Level = kind == Kind_Class::Rookie ? 1 : 0}};
}

// Makes one record per index in rising order, so the record at position 3 belongs to the class
// with the value 3. SavedClassProgressInfo and GuardRestores rely on that.
template <std::size_t... Kind>
std::array<CloudData<ClassProgressInfo>, sizeof...(Kind)> MakeEveryClassProgress(std::index_sequence<Kind...>) {
    return {MakeClassProgress(static_cast<Kind_Class>(Kind))...};
}

// Makes room before adding, so the sum itself cannot overflow. With a total of max - 5 and 10
// added, the total is first cut to max - 10 and the result is exactly max. A negative amount works
// the same way at the lower end.
std::int64_t SaturatingSum(std::int64_t total, std::int64_t added) {
    using Limits = std::numeric_limits<std::int64_t>;
    return added >= 0 ? std::min(total, Limits::max() - added) + added : std::max(total, Limits::min() - added) + added;
}

// The keys that the account has written from its first build on, so that every backup holds them. A value added later
// is not among them, and a backup from before it gives that value its default.
constexpr std::string_view AlwaysWritten[] = {
    "CurrentLanguage",
    "Point",
    "NextOpenClass",
    "ClassProgress_Rookie",
    "ClassProgress_Astronomer",
    "ClassProgress_Elementalist",
    "ClassProgress_Shaman",
    "ClassProgress_Warlock",
    "ClassProgress_Summoner",
    "ClassProgress_Bishop",
    "ClassProgress_Invoker",
    "ClassProgress_Druid",
    "ClassProgress_Sorcerer",
    "ClassProgress_Magician",
    "ClassProgress_Scholar",
    "ClassProgress_AuraWizard",
    "ClassProgress_SoulWizard",
    "ClassProgress_Mage",
    "ClassProgress_Warlord",
    "ClassProgress_Witch",
    "ResearchInfo",
    "ClearStage",
    "TotalKill_",
    "BestTime_1",
    "BestKill_1",
    "TotalTime_1",
    "TotalKill_1",
    "BestTime_2",
    "BestKill_2",
    "TotalTime_2",
    "TotalKill_2",
    "StageOpen_2",
    "ReceiveWelcomeGift",
    "PlayCount",
    "PlayEndCount",
    "RecordAchievement_",
};

// A run's kills and the run counters are ints, which stop at their top rather than wrap.
constexpr int Count_Max = std::numeric_limits<int>::max();

}  // namespace

// Belongs to the class and not to one manager, and stays empty until a constructor or
// AchievementRecord creates it.
std::optional<CloudData<Achievement_Record>> AccountManager::s_AchievementRecord;

// The stage's number ends each key, so the two stages save apart, as in BestTime_1 and BestTime_2.
AccountManager::StageRecord::StageRecord(int stageID)
    : bestTime(Format("{0}{1}", PlayerPrefKey_BestTime, stageID), Latest, 0, 0),
      bestKill(Format("{0}{1}", PlayerPrefKey_BestKill, stageID), Latest, 0, 0),
      totalTime(Format("{0}{1}", PlayerPrefKey_TotalTime, stageID), Latest, 0, 0),
      totalKill(Format("{0}{1}", PlayerPrefKey_TotalKill, stageID), Latest, 0, 0) {}

AccountManager::AccountManager()
    : m_iCurrentLanguage(PlayerPrefKey_CurrentLanguage, Latest, 0, Korean),
      m_lPoint(PlayerPrefKey_Point, Latest, 0, 0),
      m_iNextOpenClass(PlayerPrefKey_NextOpenClass, Latest, 0, 0),
      m_ClassProgressInfo(MakeEveryClassProgress(std::make_index_sequence<ClassCount>())),
      m_ResearchInfo(PlayerPrefKey_ResearchInfo, Latest, std::nullopt, ResearchInfo()),
      m_iClearStage(PlayerPrefKey_ClearStage, Latest, 0, 0),
      m_iTotalKill(PlayerPrefKey_TotalKill, Latest, 0, 0),
      m_Stages{StageRecord(1), StageRecord(2)},
      m_bOpenStage_2(Format("{0}2", PlayerPrefKey_StageOpen), Latest, false, false),
      m_bReceiveWelcomeGift(PlayerPrefKey_ReceiveWelcomeGift, Latest, false, false),
      m_iPlayCount(PlayerPrefKey_PlayCount, Latest, 0, 0),
      m_iPlayEndCount(PlayerPrefKey_PlayEndCount, Latest, 0, 0) {
    // While a manager exists its record is kept, with any change not saved yet. Without one, a
    // record left from an earlier manager is replaced.
    if (!instance()) CreateAchievementRecord();
    KeepWithinPlay();
    // Has to follow the creation of the achievement record, which it includes only if it exists.
    GuardRestores();
}

// What play can reach, whether a start reads it from the save or a restore from a backup: no count below none and none
// past its cap, no time past a stage's. Spending refuses what it cannot pay, so the balance is never below none
// either. A class's level and experience are read within its table by the class itself.
void AccountManager::KeepWithinPlay() {
    m_lPoint.KeepWithin(0, Point_Max);
    m_iTotalKill.KeepWithin(0, Tatal_Kill_Max);
    m_iPlayCount.KeepWithin(0, Count_Max);
    m_iPlayEndCount.KeepWithin(0, Count_Max);
    // The highest stage cleared, or none; every stage with records can be cleared.
    m_iClearStage.KeepWithin(0, static_cast<int>(std::ssize(m_Stages)));
    for (StageRecord& stage : m_Stages) {
        // Best and total time share one cap, and so do the best and total kills of a stage.
        stage.bestTime.KeepWithin(0, Tatal_Time_Max);
        stage.bestKill.KeepWithin(0, Count_Max);
        stage.totalTime.KeepWithin(0, Tatal_Time_Max);
        stage.totalKill.KeepWithin(0, Count_Max);
    }
}

// A restore takes whatever play reads as its type, since every stored value is read within its bounds: a count from
// none to its cap, a level within today's table, a time within a stage. So a balance change refuses no backup. What is
// missing, of another type, or no record of its class is damage.
void AccountManager::GuardRestores() {
    // A record is accepted only in the place of its own class, so Rookie's progress cannot land in
    // another class. The kind is captured by value, because the check runs after this pass of the
    // loop is over.
    for (std::size_t index = 0; index < ClassCount; ++index) {
        const auto kind = static_cast<Kind_Class>(index);
        m_ClassProgressInfo[index].GuardRestore(
            [kind](const ClassProgressInfo& record) { return record.ClassKind == kind; });
    }

    // Holds pointers to the common base, since the values differ in type. A new cloud value has to
    // be added to this list too, or it gets no rule for being missing from a backup.
    std::vector<Zentri::CloudValue*> values = {
        &m_iCurrentLanguage, &m_lPoint,       &m_iNextOpenClass,      &m_ResearchInfo, &m_iClearStage,
        &m_iTotalKill,       &m_bOpenStage_2, &m_bReceiveWelcomeGift, &m_iPlayCount,   &m_iPlayEndCount};
    for (auto& record : m_ClassProgressInfo) values.push_back(&record);
    for (StageRecord& stage : m_Stages) {
        values.insert(values.end(), {&stage.bestTime, &stage.bestKill, &stage.totalTime, &stage.totalKill});
    }
    if (s_AchievementRecord) values.push_back(&*s_AchievementRecord);
    // Each value gets the whole list of keys. One whose key is not in it may be missing from a
    // backup.
    for (Zentri::CloudValue* value : values) value->RequireInBackupAmong(AlwaysWritten);
}

void AccountManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A missing key reads as 1, so the first start counts as the first open, and the 0 written
    // below ends that for later starts. The member stays true for the rest of this session, since
    // the language is chosen only after the load.
    m_FirstOpen = Preferences().GetInt(PlayerPrefKey_FirstOpen, 1) == 1;
    if (m_FirstOpen) {
        Preferences().SetInt(PlayerPrefKey_FirstOpen, 0);
        GameAnalyticsManager::LogFirstOpen();
    }
    // Cleared before the handler is attached, so a load that completes through the handler is not
    // overwritten.
    m_IsLoadComplete = false;
    CloudManager::onLoadComplete.Add({this, &AccountManager::OnLoadComplete_CloudManager});
}

// Detaches the handler, so a later load does not call into a destroyed manager.
void AccountManager::OnDestroy() {
    SceneSingleton::OnDestroy();
    CloudManager::onLoadComplete.Delete({this, &AccountManager::OnLoadComplete_CloudManager});
}

void AccountManager::OnLoadComplete_CloudManager() {
    m_IsLoadComplete = true;
    // Comes after the load, so on a first start the system's language replaces whatever was
    // loaded.
    if (m_FirstOpen) SetCurrentLanguage(static_cast<int>(Engine::Application::Language()));
    // Called for its effect alone: it makes sure that a record exists before the other managers
    // are told.
    AchievementRecord();
    // Either manager may be absent at this point, so both are tested.
    if (ClassManager* classes = ClassManager::instance()) classes->OnLoadComplete_CloudManager();
    if (PlayManager* play = PlayManager::instance()) play->OnLoadComplete_CloudManager();
}

// Only two languages are stored. Any number but Korean's, such as that of a French system, becomes
// English.
void AccountManager::SetCurrentLanguage(int language) {
    m_iCurrentLanguage.SetValue(language == Korean ? Korean : English);
}

// Stops at the limits of the type instead of wrapping, so a huge reward cannot turn the balance
// negative.
void AccountManager::AddPoint(std::int64_t point) {
    SetPoint(SaturatingSum(Point(), point));
}

// Either pays in full or changes nothing. With 100 points, a price of 150 returns false and leaves
// the 100, while a price of 100 returns true and leaves 0.
bool AccountManager::ConsumePoint(std::int64_t point) {
    if (Point() < point) return false;
    // The lowest 64-bit number has no positive counterpart, and negating it would overflow, so it
    // is raised by one first.
    AddPoint(-std::max(point, -std::numeric_limits<std::int64_t>::max()));
    return true;
}

// Points into the stored record, so a caller can change it in place and then call
// SaveClassProgress. The result is null for a kind outside the table or a record without a value.
// A negative kind turns into a huge index and fails the same test.
ClassProgressInfo* AccountManager::SavedClassProgressInfo(Kind_Class kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= ClassCount) return nullptr;
    std::optional<ClassProgressInfo>& record = m_ClassProgressInfo[index].value();
    return record ? &*record : nullptr;
}

// The lookup also proves that the index is in range before it is used. Without a record, nothing
// is saved.
void AccountManager::SaveClassProgress(Kind_Class kind) {
    if (SavedClassProgressInfo(kind)) m_ClassProgressInfo[static_cast<std::size_t>(kind)].SaveLocal();
}

// Null if no research is stored or Find has no entry for this kind.
ResearchInfo_Each* AccountManager::GetResearch(ResearchManager::ResearchKind kind) {
    std::optional<ResearchInfo>& record = m_ResearchInfo.value();
    return record ? record->Find(kind) : nullptr;
}

void AccountManager::CreateAchievementRecord() {
    // Replaces and destroys any earlier record, so a reference from AchievementRecord must not be
    // kept across this call.
    s_AchievementRecord.emplace(PlayerPrefKey_AchievementRecord, Latest, std::nullopt, std::nullopt);
}

// Creates whatever is missing, first the cloud value and then the record in it, so the caller has
// no null to handle. Changes made through the reference are written by SaveAchievementRecord.
Achievement_Record& AccountManager::AchievementRecord() {
    if (!s_AchievementRecord) CreateAchievementRecord();
    std::optional<Achievement_Record>& record = s_AchievementRecord->value();
    if (!record) record = Achievement_Record();
    return *record;
}

void AccountManager::SaveAchievementRecord() {
    if (s_AchievementRecord) s_AchievementRecord->SaveLocal();
}

// A stage that is already cleared returns early, so playing it again submits nothing.
void AccountManager::ClearStage(int stage) {
    if (IsClearedStage(stage)) return;
    m_iClearStage.SetValue(stage);
    // Submits the value read back and not the argument, so the leaderboard gets the number within
    // its bounds.
    Zentri::Leaderboards::SubmitScore(TOP_STAGE, m_iClearStage.value());
}

// Stages count from 1 and the array from 0, so stage 2 is at index 1. HasRecords has to be asked
// first, as it guards that index. A stage without records gives 0.
float AccountManager::GetBestTime(int stageID) const {
    return HasRecords(stageID) ? m_Stages[stageID - 1].bestTime.value() : 0;
}

int AccountManager::GetBestKill(int stageID) const {
    return HasRecords(stageID) ? m_Stages[stageID - 1].bestKill.value() : 0;
}

float AccountManager::GetTotalTime(int stageID) const {
    return HasRecords(stageID) ? m_Stages[stageID - 1].totalTime.value() : 0;
}

// Only a longer time counts. With a best of 300, a run of 280 or of exactly 300 writes nothing.
void AccountManager::SetBestTime(int stageID, float time) {
    if (HasRecords(stageID) && time > GetBestTime(stageID)) m_Stages[stageID - 1].bestTime.SetValue(time);
}

void AccountManager::SetBestKill(int stageID, int kill) {
    if (HasRecords(stageID) && kill > GetBestKill(stageID)) m_Stages[stageID - 1].bestKill.SetValue(kill);
}

// The sum starts from the total as read, which is already held to its cap.
void AccountManager::AddTotalTime(int stageID, float time) {
    if (!HasRecords(stageID)) return;
    m_Stages[stageID - 1].totalTime.SetValue(GetTotalTime(stageID) + time);
}

// Changes only the count over all stages, not the totalKill of a single stage. The leaderboard
// gets the total as read back after the change.
void AccountManager::AddTotalKill(int kill) {
    m_iTotalKill.SetValue(SaturatingSum(GetTotalKill(), kill));
    Zentri::Leaderboards::SubmitScore(TOTAL_KILL, GetTotalKill());
}

// Decoded from the stored text on each call, so there is no second copy that could differ from it.
std::optional<RunResult> AccountManager::UncollectedResult() {
    return CloudData<RunResult>::ToCloudValue(Zentri::EncryptPrefs::GetString(PlayerPrefKey_UncollectedResult));
}

// Passing no result deletes the key, so nothing is left to collect at the next start.
void AccountManager::SetUncollectedResult(const std::optional<RunResult>& result) {
    if (result) {
        Zentri::EncryptPrefs::SetString(PlayerPrefKey_UncollectedResult, CloudData<RunResult>::ToCloudString(result));
    } else {
        Zentri::EncryptPrefs::DeleteKey(PlayerPrefKey_UncollectedResult);
    }
}

// The file is open to editing, so a number that is no member of the enumeration reads as the default.
Kind_Class AccountManager::SelectedClassKind() {
    const auto kind = static_cast<Kind_Class>(Preferences().GetInt(PlayerPrefKey_SelectedClassKind, 0));
    return Engine::EnumName(kind).empty() ? Kind_Class::Rookie : kind;
}

void AccountManager::SetSelectedClassKind(Kind_Class kind) {
    Preferences().SetInt(PlayerPrefKey_SelectedClassKind, static_cast<int>(kind));
}

// Gives stage 1 until one has been chosen. The number is returned as stored, and the record
// getters check it with HasRecords.
int AccountManager::SelectedStageID() {
    return Preferences().GetInt(PlayerPrefKey_SelectedStageID, 1);
}

void AccountManager::SetSelectedStageID(int stageID) {
    Preferences().SetInt(PlayerPrefKey_SelectedStageID, stageID);
}

// On until it is switched off, since a missing key reads as 1. The setter stores true as 1 and
// false as 0.
bool AccountManager::SoundOnOff() {
    return Preferences().GetInt(PlayerPrefKey_SoundOnOff, 1) == 1;
}

void AccountManager::SetSoundOnOff(bool on) {
    Preferences().SetInt(PlayerPrefKey_SoundOnOff, on);
}

bool AccountManager::VibrationOnOff() {
    return Preferences().GetInt(PlayerPrefKey_Vibration, 1) == 1;
}

void AccountManager::SetVibrationOnOff(bool on) {
    Preferences().SetInt(PlayerPrefKey_Vibration, on);
}

// Starts at 0. Counting up and resetting are left to the callers, which store the new number
// themselves.
int AccountManager::NoViewCount_CollectRV() {
    return Preferences().GetInt(PlayerPrefKey_NoViewCountCollectRV, 0);
}

void AccountManager::SetNoViewCount_CollectRV(int count) {
    Preferences().SetInt(PlayerPrefKey_NoViewCountCollectRV, count);
}

// Available until a caller stores false, because a missing key reads as 1.
bool AccountManager::FreeExperienceAI() {
    return Preferences().GetInt(PlayerPrefKey_FreeExperienceAI, 1) == 1;
}

void AccountManager::SetFreeExperienceAI(bool available) {
    Preferences().SetInt(PlayerPrefKey_FreeExperienceAI, available);
}

}  // namespace Tessary
