#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/core/components/SceneSingleton.h"
#include "framework/services/cloud/CloudData.h"
#include "framework/services/cloud/CloudNumber.h"
#include "game/meta/account/AccountRecords.h"

namespace Tessary {

// Everything that the game keeps about the player. Saved values read 0, false or null until the load is complete, and
// all that one frame changes reaches the disk together at its end.
class AccountManager : public Zentri::SceneSingleton<AccountManager> {
public:
    using ClassProgressInfo = Tessary::ClassProgressInfo;
    using ResearchInfo = Tessary::ResearchInfo;
    using ResearchInfo_Each = Tessary::ResearchInfo_Each;
    using Achievement_Record = Tessary::Achievement_Record;
    using RunResult = Tessary::RunResult;

    // The game's names for its leaderboards.
    static constexpr char TOP_STAGE[] = "TOP_STAGE";
    static constexpr char TOTAL_KILL[] = "TOTAL_KILL";

    AccountManager();

    bool IsLoadComplete() const { return m_IsLoadComplete; }
    void SetIsLoadComplete(bool complete) { m_IsLoadComplete = complete; }
    // True all through the first start of the app.
    bool FirstOpen() const { return m_FirstOpen; }
    void SetFirstOpen(bool firstOpen) { m_FirstOpen = firstOpen; }

    // The number of an Engine::SystemLanguage. Any language but Korean is stored as English.
    int CurrentLanguage() const { return m_iCurrentLanguage.value(); }
    Zentri::ObEncInt& CurrentLanguage_Observer() { return m_iCurrentLanguage.observer(); }
    void SetCurrentLanguage(int language);

    std::int64_t Point() const { return m_lPoint.value(); }
    Zentri::ObEncLong& Point_Observer() { return m_lPoint.observer(); }
    void SetPoint(std::int64_t point) { m_lPoint.SetValue(point); }
    void AddPoint(std::int64_t point);
    // False, with nothing changed, when the balance is short.
    bool ConsumePoint(std::int64_t point);

    // Records are edited in place. The first two are null for a value that is no kind.
    ClassProgressInfo* SavedClassProgressInfo(ClassManager::Kind_Class kind);
    ResearchInfo_Each* GetResearch(ResearchManager::ResearchKind kind);
    static Achievement_Record& AchievementRecord();
    // Call one after an edit, in the frame in which its points were paid, so that a crash never parts the two.
    void SaveClassProgress(ClassManager::Kind_Class kind);
    void SaveResearch() { m_ResearchInfo.SaveLocal(); }
    static void SaveAchievementRecord();

    // The highest stage cleared.
    Zentri::ObEncInt& ClearStageID() { return m_iClearStage.observer(); }
    bool IsClearedStage(int stage) const { return m_iClearStage.value() >= stage; }
    void ClearStage(int stage);

    // Stages 1 and 2 have records. Any other reads 0 and stores nothing. A total stops at its cap.
    float GetBestTime(int stageID) const;
    int GetBestKill(int stageID) const;
    float GetTotalTime(int stageID) const;
    void SetBestTime(int stageID, float time);
    void SetBestKill(int stageID, int kill);
    void AddTotalTime(int stageID, float time);
    std::int64_t GetTotalKill() const { return m_iTotalKill.value(); }
    void AddTotalKill(int kill);

    // The result of a run that shows and is not collected yet. It is kept on this device alone, outside backups, so
    // that a game that ends on the result screen can pay it at the next start.
    static std::optional<RunResult> UncollectedResult();
    static void SetUncollectedResult(const std::optional<RunResult>& result);

    bool ReceiveWelcomeGift() const { return m_bReceiveWelcomeGift.value(); }
    void SetReceiveWelcomeGift(bool received) { m_bReceiveWelcomeGift.SetValue(received); }
    int PlayCount() const { return m_iPlayCount.value(); }
    void SetPlayCount(int count) { m_iPlayCount.SetValue(count); }
    int PlayEndCount() const { return m_iPlayEndCount.value(); }
    void SetPlayEndCount(int count) { m_iPlayEndCount.SetValue(count); }

    // The switches of this device: plain preferences that are no part of a backup and need no load.
    static ClassManager::Kind_Class SelectedClassKind();
    static void SetSelectedClassKind(ClassManager::Kind_Class kind);
    static int SelectedStageID();
    static void SetSelectedStageID(int stageID);
    static bool SoundOnOff();
    static void SetSoundOnOff(bool on);
    static bool VibrationOnOff();
    static void SetVibrationOnOff(bool on);
    static int NoViewCount_CollectRV();
    static void SetNoViewCount_CollectRV(int count);
    static bool FreeExperienceAI();
    static void SetFreeExperienceAI(bool available);

    // After the start-up load, and after each restore.
    void OnLoadComplete_CloudManager();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t ClassCount = static_cast<std::size_t>(ClassManager::Kind_Class::Count);

    struct StageRecord {
        explicit StageRecord(int stageID);

        Zentri::CloudObEncFloat bestTime;
        Zentri::CloudObEncInt bestKill;
        Zentri::CloudObEncFloat totalTime;
        Zentri::CloudObEncInt totalKill;  // saved, and never written
    };

    bool HasRecords(int stageID) const { return stageID >= 1 && stageID <= std::ssize(m_Stages); }
    static void CreateAchievementRecord();
    void KeepWithinPlay();
    void GuardRestores();

    Zentri::CloudObEncInt m_iCurrentLanguage;
    Zentri::CloudObEncLong m_lPoint;
    Zentri::CloudObEncInt m_iNextOpenClass;  // saved, and never used
    std::array<Zentri::CloudData<ClassProgressInfo>, ClassCount> m_ClassProgressInfo;
    Zentri::CloudData<ResearchInfo> m_ResearchInfo;
    Zentri::CloudObEncInt m_iClearStage;
    Zentri::CloudObEncLong m_iTotalKill;
    std::array<StageRecord, 2> m_Stages;
    Zentri::CloudObEncBool m_bOpenStage_2;  // saved, and never used
    Zentri::CloudObEncBool m_bReceiveWelcomeGift;
    Zentri::CloudObEncInt m_iPlayCount;
    Zentri::CloudObEncInt m_iPlayEndCount;
    static std::optional<Zentri::CloudData<Achievement_Record>> s_AchievementRecord;

    bool m_IsLoadComplete = false;
    bool m_FirstOpen = false;
};

}  // namespace Tessary
