/*
 * Checks what a player's account keeps across starts, kills, damaged files and cloud restores.
 * Many tests fork a game into a process of its own, let it play, quit or be killed there, and then
 * look at what the next process or the files show. Progress and Switches flatten the account into
 * one line of text each, and Play gives it values that differ from the fresh ones, so a single
 * comparison covers the whole state. Parent and child share no memory after the fork: results
 * travel through files in m_Folder and m_Synced, a pipe, or the exit status.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <type_traits>
#include <variant>

#include "framework/services/ServiceComponents.h"
#include "framework/services/cloud/CloudManager.h"
#include "game/Components.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/account/GameAnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/desktop/CloudFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeAnalytics.h"

namespace Tessary {
namespace {

using Kind_Class = ClassManager::Kind_Class;
using ResearchKind = ResearchManager::ResearchKind;
using testing::ElementsAre;
using Testing::ReadFile;
using Values = Platform::CloudFile::Values;
using Zentri::CloudManager;

// The instance is dereferenced without a check, so the services must have been started in this
// process before anything calls this.
AccountManager& Saved() {
    return *AccountManager::instance();
}

// All that a backup holds and the account shows.
std::string Progress() {
    AccountManager& account = Saved();
    // The achievement record is reached through a static call and not through the account
    // instance, yet it belongs to the same saved state.
    const Achievement_Record& achieved = AccountManager::AchievementRecord();
    std::string text =
        fmt::format("language {}, points {}, cleared {}, kills {}, gift {}, runs {}/{}, achieved {} {} {}",
                    account.CurrentLanguage(), account.Point(), account.ClearStageID().Value(), account.GetTotalKill(),
                    account.ReceiveWelcomeGift(), account.PlayEndCount(), account.PlayCount(), achieved.StageID,
                    achieved.Step_TotalKill, achieved.Step_ClearStage);
    for (const int stage : {1, 2}) {
        text += fmt::format(", stage {} {} {}", account.GetBestTime(stage), account.GetBestKill(stage),
                            account.GetTotalTime(stage));
    }
    text += ", classes";
    // The lookup returns null past the last kind, which ends the loop, so a new kind lengthens the
    // text and the expected constants must then grow with it. The check inside catches a record
    // filed under the wrong kind.
    for (int kind = 0; const auto* record = account.SavedClassProgressInfo(Kind_Class(kind)); ++kind) {
        EXPECT_EQ(record->ClassKind, Kind_Class(kind));
        // Level and progress are packed into one number: level 6 with progress 130 gives 13006.
        // The two stay apart as long as the level is below 100.
        text += fmt::format(" {}", record->Level + record->Progress * 100);
    }
    text += ", research";
    for (int kind = 0; const auto* record = account.GetResearch(ResearchKind(kind)); ++kind) {
        text += fmt::format(" {}", record->Level);
    }
    return text;
}

// These choices are kept out of Progress because a cloud restore leaves them alone: after one, the
// tests expect Progress to change and this text to stay fresh.
std::string Switches() {
    return fmt::format("{} {} {} {} {} {}", Engine::EnumName(Saved().SelectedClassKind()), Saved().SelectedStageID(),
                       Saved().SoundOnOff(), Saved().VibrationOnOff(), Saved().NoViewCount_CollectRV(),
                       Saved().FreeExperienceAI());
}

// A new account has 17 classes, of which just the first has level 1, and 10 research rows at level
// 0.
constexpr char FreshProgress[] =
    "language 10, points 0, cleared 0, kills 0, gift false, runs 0/0, achieved 1 0 0, stage 0 0 0, stage 0 0 0, "
    "classes 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0, research 0 0 0 0 0 0 0 0 0 0";
constexpr char FreshSwitches[] = "Rookie 1 true true 0 true";
// This is what Progress gives after Play. Class number 16 gets level 16 and progress 7, so it
// shows 16 + 7 * 100 = 716, and research row 9 shows level 10. A change to Play has to be matched
// here.
constexpr char PlayedProgress[] =
    "language 23, points 9000000000, cleared 2, kills 77, gift true, runs 8/9, achieved 2 3 4, stage 1.5 10 100.25, "
    "stage 3 20 200.5, classes 700 701 702 703 704 705 706 707 708 709 710 711 712 713 714 715 716, "
    "research 1 2 3 4 5 6 7 8 9 10";

// Sets each value shown by Progress and Switches to something other than its fresh one, so that a
// value lost on the way cannot pass for a kept one.
void Play() {
    AccountManager& account = Saved();
    account.SetCurrentLanguage(23);
    // Nine thousand million does not fit in 32 bits, so a balance cut down to an int anywhere on
    // the way to disk or back would show.
    account.AddPoint(9'000'000'000);
    account.ClearStage(2);
    account.AddTotalKill(77);
    account.SetReceiveWelcomeGift(true);
    account.SetPlayCount(9);
    account.SetPlayEndCount(8);
    for (const int stage : {1, 2}) {
        // The products, 1.5 and 3 here and 100.25 and 200.5 below, are exact in a float, so the
        // expected text needs no rounding.
        account.SetBestTime(stage, 1.5f * static_cast<float>(stage));
        account.SetBestKill(stage, 10 * stage);
        account.AddTotalTime(stage, 100.25f * static_cast<float>(stage));
    }
    // The records are changed in place and no save is asked for here. Tests that call Play and
    // then just quit rely on the quit to write them.
    for (int kind = 0; auto* record = account.SavedClassProgressInfo(Kind_Class(kind)); ++kind) {
        record->Level = kind;
        record->Progress = 7;
    }
    for (int kind = 0; auto* record = account.GetResearch(ResearchKind(kind)); ++kind) record->Level = kind + 1;
    AccountManager::AchievementRecord() = {2, 3, 4};

    account.SetSelectedClassKind(Kind_Class::Witch);
    account.SetSelectedStageID(2);
    account.SetSoundOnOff(false);
    account.SetVibrationOnOff(false);
    account.SetNoViewCount_CollectRV(5);
    account.SetFreeExperienceAI(false);
}

// The store of the game, whose saves fail while `failing` is set.
struct FailingPreferences final : Platform::Preferences {
    // Wraps the real store instead of replacing it, so keys and values already there stay visible
    // through the wrapper.
    explicit FailingPreferences(std::shared_ptr<Platform::Preferences> store) : store(std::move(store)) {}

    int GetInt(const std::string& key, int fallback) const override { return store->GetInt(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return store->GetFloat(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return store->GetString(key, fallback);
    }
    // Writes go through even while `failing` is set. The new values can be read in this process,
    // and a later Save that succeeds can still take them to disk.
    void SetInt(const std::string& key, int value) override { store->SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { store->SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { store->SetString(key, value); }
    bool HasKey(const std::string& key) const override { return store->HasKey(key); }
    void DeleteKey(const std::string& key) override { store->DeleteKey(key); }
    void DeleteAll() override { store->DeleteAll(); }
    // While `failing` is set the inner Save is not called at all, and the caller just sees false.
    bool Save() override { return !failing && store->Save(); }

    std::shared_ptr<Platform::Preferences> store;
    bool failing = false;
};

// The fixture for the account tests. It can run a game in the test's own process with Start, or in
// forked ones with Launch and InNewProcess.
class Account : public Testing::EngineTest {
protected:
    // Registration happens in the parent before any fork, so the child processes inherit it and
    // need not repeat it.
    Account() {
        Zentri::RegisterServiceComponents();
        RegisterAccountComponents();
    }

    // The entry refers to Services.yaml in the test's folder, which SetUp must have written first.
    // The frames after the load let the services come up before a test uses them.
    void Start() {
        Load("- {name: Services, base: ./Services}");
        RunFrames();
    }

    // Copies the game's own service scene into the data folder. A test that wipes that folder has
    // to call this again before the next start.
    void SetUp() override {
        m_Folder.Write("Services.yaml", ReadFile(Testing::SourcePath("assets/scene/Services.yaml")));
    }

    // The game starts in a process of its own, with fresh static state, and then quits in good order.
    pid_t Launch(const std::function<void()>& play) {
        // Text still waiting in the stdio buffers would be copied by the fork and printed twice,
        // so it is written out first.
        std::fflush(nullptr);
        // The parent leaves here with the child's pid. Everything below runs in the child, which
        // must end in _exit, or it would return into the test runner and go on with the remaining
        // tests.
        if (const pid_t child = fork()) return child;
        // The kernel kills the child when its parent dies, so a game that plays in an endless loop
        // does not outlive an aborted test run.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception is turned into a test failure here, so that the child still gets to _exit.
        // Resetting the application is the orderly quit, and it comes before the fault check so
        // that faults raised while quitting count too.
        EXPECT_NO_THROW({
            Restart();
            Start();
            play();
            m_Application.reset();
        });
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
        std::fflush(nullptr);
        // _exit runs no static destructors or exit handlers copied from the parent, and it does
        // not flush stdio, hence the flush before it. The code is 1 after a failure. Failures
        // recorded in the parent before the fork are copied as well, so they also make the child
        // report 1.
        _exit(HasFailure());
    }

    // Returns the raw wait status and not the exit code: 0 for a clean exit, 256 for exit code 1,
    // and the bare signal number for a kill, which is why one test compares it with SIGKILL. If
    // waitpid fails it stays -1, which matches none of these.
    static int Status(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    // Waits for the game to end before returning, so two calls in a row act as one start after
    // another on the same data. `play` may read captured variables, but whatever it changes in
    // them is lost with the child.
    void InNewProcess(const std::function<void()>& play) { EXPECT_EQ(Status(Launch(play)), 0); }

    void LoadTables() { Load("- {base: ./tables/Classes}\n- {base: ./tables/Research}"); }

    // Games from now on back up to m_Synced and read levels within the class and research tables, which they load
    // with LoadTables. The backup there is of an account played with levels within the tables, and m_Synced's file
    // "shown" holds what that account shows.
    Values BackUpPlayed() {
        // Set in the parent, so that this child and the ones forked later all use the folder.
        m_Settings.Set("cloudDir", m_Synced.Path());
        for (const char* table : {"Classes", "Research"}) {
            const std::string name = fmt::format("tables/{}.yaml", table);
            m_Folder.Write(name, ReadFile(Testing::SourcePath("assets/scene/" + name)));
        }
        RegisterProgressComponents();
        InNewProcess([&] {
            LoadTables();
            Play();
            // Play left levels 0 to 16 here. They are overwritten with one that the tables have,
            // so that the limits applied on reading do not alter the expected text. Progress stays
            // 7, so each class shows 701.
            for (int kind = 0; auto* record = Saved().SavedClassProgressInfo(Kind_Class(kind)); ++kind) {
                record->Level = 1;
            }
            for (int kind = 0; auto* record = Saved().GetResearch(ResearchKind(kind)); ++kind) record->Level = 2;
            // The parent cannot see the child's account, so the expected text is handed over as a
            // file.
            m_Synced.Write("shown", Progress());
            CloudManager::SaveCloudConfirmed();
            RunFrames();
        });
        return *Platform::CloudFile::Decode(ReadFile(m_Synced.Path() + "/backup.json"));
    }

    // A game with the tables and a balance of its own restores `values`, and then runs `check`.
    void RestoreIn(const Values& values, const std::function<void()>& check) {
        // Makes sure that the altered table still decodes as a file. A refusal seen later then
        // comes from the account's own checks and not from a broken encoding.
        ASSERT_TRUE(Platform::CloudFile::Decode(*Platform::CloudFile::Encode(values)));
        m_Synced.Write("backup.json", *Platform::CloudFile::Encode(values));
        InNewProcess([&] {
            LoadTables();
            // This balance differs from the 9000000000 in the backup, so the text shows whether a
            // restore replaced the account or left it alone.
            Saved().SetPoint(4700);
            check();
        });
    }

    // Returns every answer the restore gives, so that callers can insist on exactly one. The
    // callback writes to a local vector, so the answer has to arrive within these two frames.
    std::vector<Zentri::RESULT_CODE> Restore() {
        std::vector<Zentri::RESULT_CODE> results;
        CloudManager::LoadCloud([&](Zentri::RESULT_CODE result) { results.push_back(result); });
        RunFrames(2);
        return results;
    }

    // Plays the part of the synced cloud folder. It is separate from m_Folder, so local saves and
    // backups can be changed or removed independently of each other.
    Testing::TemporaryFolder m_Synced;
};

// Gives a class record in its stored text form. The kind is part of the record, so a record can be
// put under another class's key to see it refused.
std::string ClassRecord(Kind_Class kind, int level, int progress = 0) {
    return Zentri::CloudData<ClassProgressInfo>::ToCloudString(ClassProgressInfo{kind, level, progress});
}

// Checks the plain round trip: the first process starts fresh, plays and quits, and the second
// must find the same values from disk alone.
TEST_F(Account, ANewProcessReadsBackEveryValue) {
    InNewProcess([] {
        // FirstOpen holds for the whole first process and is gone in the next one, even though
        // nothing here clears it.
        EXPECT_TRUE(Saved().FirstOpen() && Saved().IsLoadComplete());
        EXPECT_EQ(Progress(), FreshProgress);
        EXPECT_EQ(Switches(), FreshSwitches);
        Play();
    });
    InNewProcess([] {
        EXPECT_FALSE(Saved().FirstOpen());
        EXPECT_EQ(Progress(), PlayedProgress);
        EXPECT_EQ(Switches(), "Witch 2 false false 5 false");
    });
}

// Saves written by earlier builds, and by other ones, are found only under these names and types.
TEST_F(Account, EachValueKeepsItsKeyAndItsType) {
    // Runs in the test's own process, because the store is looked up directly afterwards.
    // SaveLocal and the frames that follow must come before prefs.json is read.
    Start();
    Play();
    CloudManager::SaveLocal();
    RunFrames();

    // The second string is the ending of the stored text, which tells the value's type. The total
    // under "TotalKill_" is a 64-bit number, while the totals per stage, "TotalKill_1" and
    // "TotalKill_2", are plain ints.
    std::vector<std::pair<std::string, std::string>> saved = {
        {"CurrentLanguage", "!I"}, {"Point", "!L"},        {"NextOpenClass", "!I"},      {"ResearchInfo", "!S"},
        {"ClearStage", "!I"},      {"TotalKill_", "!L"},   {"StageOpen_2", "!B"},        {"ReceiveWelcomeGift", "!B"},
        {"PlayCount", "!I"},       {"PlayEndCount", "!I"}, {"RecordAchievement_", "!S"},
    };
    for (const char* stage : {"1", "2"}) {
        for (const auto& [prefix, mark] : {std::pair("BestTime_", "!F"), std::pair("BestKill_", "!I"),
                                           std::pair("TotalTime_", "!F"), std::pair("TotalKill_", "!I")}) {
            saved.emplace_back(prefix + std::string(stage), mark);
        }
    }
    for (const char* kind :
         {"Rookie", "Astronomer", "Elementalist", "Shaman", "Warlock", "Summoner", "Bishop", "Invoker", "Druid",
          "Sorcerer", "Magician", "Scholar", "AuraWizard", "SoulWizard", "Mage", "Warlord", "Witch"}) {
        saved.emplace_back(std::string("ClassProgress_") + kind, "!S");
    }
    const auto file = nlohmann::json::parse(ReadFile(m_Folder.Path() + "/prefs.json"));
    // With 11 + 8 + 17 = 36 names, the equal count rules out extra entries, and the lookups below
    // rule out missing ones. A newly saved value must therefore be added to the list.
    EXPECT_EQ(file.at("strings").size(), saved.size());
    for (const auto& [key, mark] : saved) {
        // Names are encrypted in the file, so the lookup has to encrypt them in the same way. A
        // key that is absent gives a text without the mark, and the failure prints its plain name.
        const std::string stored = Engine::Device().preferences->GetString(Zentri::EncryptPrefs::EncryptKey(key));
        EXPECT_THAT(stored, testing::EndsWith(mark)) << key;
    }
    // The plain ints are stored under readable names and compared as a whole, so an added or
    // dropped key fails as well. Flags are 0 or 1, and Witch is 16, its place in the class order.
    EXPECT_EQ(file.at("ints"), nlohmann::json::parse(R"({"FirstOpen": 0, "SelectedClassKind": 16, "SelectedStageID": 2,
        "SoundOnOff": 0, "Vibration": 0, "NoViewCount_CollectRV": 5, "FreeExperienceAI": 0,
        "PREFS_KEY_FUNNEL_STEP_FUNNEL_TESSARY_START": 1})"));
}

// Only the synced folder survives between the two games here, so whatever comes back must have
// come from the backup.
TEST_F(Account, ABackupRestoresIntoAnEmptyDataFolder) {
    const Testing::TemporaryFolder synced;
    m_Settings.Set("cloudDir", synced.Path());
    InNewProcess([this] {
        Play();
        CloudManager::SaveCloudConfirmed();
        RunFrames();
    });
    // This removes the service scene along with the save, so SetUp has to put it back or the next
    // game could not start.
    std::filesystem::remove_all(m_Folder.Path());
    SetUp();

    InNewProcess([this] {
        // Proves that the local data is really gone before the restore; otherwise the later
        // comparison would say nothing.
        EXPECT_EQ(Progress(), FreshProgress);
        // During the first start the device's language wins, also over a restored one.
        Engine::Device().language = "ko";
        CloudManager::LoadCloudConfirmed();
        RunFrames();
        EXPECT_EQ(Progress(), PlayedProgress);
        // Play changed the switches before the backup was made, and they are still fresh after the
        // restore, because they are not part of it.
        EXPECT_EQ(Switches(), FreshSwitches);
    });
    // A further start shows that the restored values were also written to the local save.
    InNewProcess([] { EXPECT_EQ(Progress(), PlayedProgress); });
}

// Each frame buys a level of three records. A launch reports the level that it found, and then each one it has saved.
TEST_F(Account, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    // The balance, the research, the class and the achievement must move together: at level 3 the
    // balance is 999970 and the other records read 3. A save that was only partly written breaks
    // one of these checks, which ends the process with a failure instead of letting it wait for
    // the kill.
    const auto buyForEver = [this](int report) {
        while (true) {
            const int level = Saved().GetResearch(ResearchKind::HPMax)->Level;
            ASSERT_EQ(Saved().Point(), 1'000'000 - level * 10);
            ASSERT_EQ(Saved().SavedClassProgressInfo(Kind_Class::Mage)->Level, level);
            ASSERT_EQ(AccountManager::AchievementRecord().Step_TotalKill, level);
            // Sent at the top of the loop, so the first report is the level read from disk, and
            // each later one follows the frame that saved it. Four bytes go through a pipe in one
            // piece, so the reader does not see half a number.
            ASSERT_EQ(write(report, &level, sizeof level), 4);

            // Several separate changes and save calls make up one purchase. They all precede
            // RunFrames, so the test demands that they reach the disk as one unit.
            Saved().ConsumePoint(10);
            ++Saved().GetResearch(ResearchKind::HPMax)->Level;
            Saved().SaveResearch();
            ++Saved().SavedClassProgressInfo(Kind_Class::Mage)->Level;
            Saved().SaveClassProgress(Kind_Class::Mage);
            ++AccountManager::AchievementRecord().Step_TotalKill;
            AccountManager::SaveAchievementRecord();
            RunFrames();
        }
    };
    // The balance is all that needs preparing, since the three levels start equal at 0. It pays
    // for 100000 levels.
    InNewProcess([] { Saved().SetPoint(1'000'000); });

    // The generator keeps its default seed, so the delays are the same in each run, though the
    // moment a kill hits still depends on the machine.
    std::minstd_rand random;
    int saved = 0;
    for (int round = 0; round < 300; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = Launch([&] { buyForEver(reports[1]); });
        // The parent must give up its copy of the write end. Otherwise read would not report the
        // end of the pipe after the child's death, and the draining loop below would hang.
        close(reports[1]);
        int level = -1;
        // Blocks until a report comes or the pipe ends. At the end of the pipe it gives false and
        // leaves `level` at the last value read.
        const auto readLevel = [&] { return read(reports[0], &level, sizeof level) > 0; };
        ASSERT_TRUE(readLevel());
        // The kill may fall between a save and its report. If 41 was the last level reported, the
        // disk may hold 41 or already 42, but nothing older and nothing newer.
        ASSERT_THAT(level, testing::AnyOf(saved, saved + 1)) << "round " << round;
        // Now and then a whole save is let through, so that the state moves on however slow the disk is.
        if (round % 10 == 0) readLevel();
        // Waits from 0 to 2999 microseconds, so that the kill lands at varying points of a frame.
        usleep(random() % 3000);
        kill(game, SIGKILL);
        // The game must have been alive until the kill. Had one of its own checks failed, it would
        // have exited with a code and the status would differ.
        ASSERT_EQ(Status(game), SIGKILL);
        while (readLevel()) continue;
        // The loop above has drained the reports sent before the kill, so this is the newest level
        // known to be saved, and the next round is measured against it.
        saved = level;
        close(reports[0]);
    }
}

TEST_F(Account, ATruncatedFileCostsAtMostItsLastWrite) {
    InNewProcess(Play);
    const std::string file = m_Folder.Path() + "/prefs.json";
    // The cuts run from an empty file to one that lacks just its tail: of 3000 bytes, 0.999 keeps
    // 2997.
    for (const double kept : {0.0, 0.01, 0.5, 0.999}) {
        // The size is read anew in each round, because the game started in the round before may
        // have written the file again.
        const auto size = static_cast<double>(std::filesystem::file_size(file));
        std::filesystem::resize_file(file, static_cast<std::uintmax_t>(size * kept));
        // The full progress is expected even after the cut to nothing, so it has to come from
        // somewhere other than prefs.json.
        InNewProcess([] { EXPECT_EQ(Progress(), PlayedProgress); });
    }
}

TEST_F(Account, RecordsAreStoredAsAnIndependentImplementationWritesThem) {
    std::istringstream table(ReadFile(Testing::SourcePath("tests/framework/core/records.tsv")));
    std::map<std::string, std::string> texts;
    for (std::string line; std::getline(table, line);) {
        // The name itself contains a tab, between the type and its fields, so the line is split at
        // the last tab. Everything before it becomes the key, as in the lookups below.
        texts[line.substr(0, line.rfind('\t'))] = line.substr(line.rfind('\t') + 1);
    }
    using namespace Zentri::EncryptPrefs;
    // Both records are stored before Start, so that the account reads them as it loads.
    SetString("ClassProgress_Witch", texts.at("ClassProgressInfo\t16,6,130"));
    SetString("ResearchInfo", texts.at("ResearchInfo\t1,2,3,4,5,6,7,8,9,10,11"));
    Start();
    // The Witch is the last class, and level 6 with progress 130 shows as 6 + 130 * 100 = 13006.
    // The 0 before it is the class next to it, still untouched.
    EXPECT_THAT(Progress(), testing::EndsWith(" 0 13006, research 1 2 3 4 5 6 7 8 9 10"));
    CloudManager::SaveLocal();
    EXPECT_EQ(GetString("ClassProgress_Rookie"), texts.at("ClassProgressInfo\t0,1,0"));
    // All eleven numbers must come back, although Progress shows just ten of them. A member that
    // no research kind shows is still carried through a load and a save.
    EXPECT_EQ(GetString("ResearchInfo"), texts.at("ResearchInfo\t1,2,3,4,5,6,7,8,9,10,11"));
    EXPECT_EQ(GetString("RecordAchievement_"), texts.at("Achievement_Record\t1,0,0"));

    // Four kinds of bad input follow: a record with one null member, a valid record of the wrong
    // type, text with a character outside Base64, and proper Base64 that holds no record.
    SetString("ResearchInfo", texts.at("ResearchInfo\t1,null,3,4,5,6,7,8,9,10,11"));
    SetString("ClassProgress_Witch", texts.at("Achievement_Record\t1,0,0"));
    SetString("ClassProgress_Rookie", "not Base64*");
    SetString("RecordAchievement_", "AAAA");
    CloudManager::LoadLocal();
    // A null member costs only its own level, and every unreadable record gives its default.
    const std::string fresh = FreshProgress;
    // The part before "research" must be entirely fresh, which also shows that the Witch fell back
    // from 13006 to 0. In the research only the second level, the null one, is 0.
    EXPECT_EQ(Progress(), fresh.substr(0, fresh.find("research")) + "research 1 0 3 4 5 6 7 8 9 10");
}

TEST_F(Account, RecordsAndTheBalanceKeepToTheirBounds) {
    Start();
    AccountManager& account = Saved();
    account.AddPoint(50);
    // A spend that is too large is refused and takes nothing, or the spend of exactly 50 on the
    // next line would fail.
    EXPECT_FALSE(account.ConsumePoint(51));
    EXPECT_TRUE(account.ConsumePoint(50));
    // Nothing takes the balance below none.
    account.AddPoint(-5);
    EXPECT_EQ(account.Point(), 0);
    account.SetPoint(INT64_MAX);
    account.AddPoint(1);
    // The sum stops at the largest value instead of wrapping round to a negative balance.
    EXPECT_EQ(account.Point(), INT64_MAX);

    // Stages 0 and 3 lie outside the two that exist. Their results must be dropped and not end up
    // in a neighbour's record.
    for (const int stage : {0, 1, 3}) {
        // The larger result comes first, so the 30 must not replace a best of 5990. The total
        // would be 6020 and is held at 6000.
        for (const int result : {5990, 30}) {
            account.SetBestTime(stage, static_cast<float>(result));
            account.SetBestKill(stage, result);
            account.AddTotalTime(stage, static_cast<float>(result));
        }
    }
    EXPECT_THAT(Progress(), testing::HasSubstr("stage 5990 5990 6000, stage 0 0 0"));
    EXPECT_EQ(account.GetBestTime(3), 0);

    Engine::Device().preferences->SetInt("SelectedClassKind", 99);
    // 99 names no class, so the choice reads as the first one.
    EXPECT_EQ(account.SelectedClassKind(), Kind_Class::Rookie);

    // Stage 1 is cleared after stage 2, and the highest stage must stay 2. The kills are added up
    // instead: 30 + 12 = 42.
    for (const int stage : {2, 1}) account.ClearStage(stage);
    for (const int kills : {30, 12}) account.AddTotalKill(kills);
    EXPECT_TRUE(account.IsClearedStage(2));
    RunFrames();
    // The values are typed as 64-bit because the table tells number types apart, so a plain 2
    // would not compare equal.
    const Platform::CloudFile::Values boards{{"Highest stage", std::int64_t(2)}, {"Total kills", std::int64_t(42)}};
    EXPECT_TRUE(Platform::CloudFile::Decode(ReadFile(m_Folder.Path() + "/cloud/leaderboards.json")) == boards);
}

// The scores of a frame whose save failed never reach the boards, up to the quit; a later save takes them there.
TEST_F(Account, ABoardIsNeverAheadOfTheSavedAccount) {
    const auto boards = [this] {
        return Platform::CloudFile::Decode(ReadFile(m_Folder.Path() + "/cloud/leaderboards.json"));
    };
    const auto saved = [](std::int64_t stage, std::int64_t kills) {
        return Platform::CloudFile::Values{{"Highest stage", stage}, {"Total kills", kills}};
    };
    // The kills add to the total, while the stage is a highest value. The frame that follows is
    // where the save is tried and the boards are updated.
    const auto play = [this](int stage, int kills) {
        Saved().ClearStage(stage);
        Saved().AddTotalKill(kills);
        RunFrames();
    };
    InNewProcess([&] {
        // The wrapper goes in after the game has started, so loading is unaffected, and it
        // replaces the store in this child process alone.
        const auto store = std::make_shared<FailingPreferences>(Engine::Device().preferences);
        Engine::Device().preferences = store;
        play(1, 30);
        EXPECT_EQ(boards(), saved(1, 30));
        store->failing = true;
        play(2, 12);
        // The account in memory now has 42 kills, but the save failed, so the board keeps 30.
        // Saving still fails during the quit that follows.
        EXPECT_EQ(boards(), saved(1, 30));
    });
    InNewProcess([&] {
        // The 12 unsaved kills are gone from the account, and the board agrees with it because it
        // was not told of them.
        EXPECT_EQ(Saved().GetTotalKill(), 30);
        EXPECT_EQ(boards(), saved(1, 30));
        const auto store = std::make_shared<FailingPreferences>(Engine::Device().preferences);
        Engine::Device().preferences = store;
        store->failing = true;
        play(2, 12);
        store->failing = false;
        // Nothing new is played here. The frame must still save the pending changes and only then
        // send them, giving 30 + 12 = 42.
        RunFrames();
        EXPECT_EQ(boards(), saved(2, 42));
    });
}

// One changed letter, or a whole file put in place of ours, costs nothing: the last good copy stands in.
TEST_F(Account, ADamagedSaveGoesOnFromTheLastGoodCopy) {
    // The encrypted name of the balance is worked out inside the game's process and passed back
    // through a file in this folder.
    const Testing::TemporaryFolder keys;
    InNewProcess([&] {
        Play();
        keys.Write("Point", Zentri::EncryptPrefs::EncryptKey("Point"));
    });
    const std::string file = m_Folder.Path() + "/prefs.json";
    nlohmann::json retyped = nlohmann::json::parse(ReadFile(file));
    // A reference into the JSON document, so changing the text below changes what is later dumped.
    std::string& point = retyped.at("strings").at(ReadFile(keys.Path() + "/Point")).get_ref<std::string&>();
    ASSERT_TRUE(point.ends_with("!L"));
    // The file stays valid JSON and the value keeps its content. Just the type mark no longer
    // fits, which a parse alone would not notice.
    point.back() = 'I';

    for (const std::string& damaged : {retyped.dump(1), std::string(R"({"ints": {}})")}) {
        m_Folder.Write("prefs.json", damaged);
        InNewProcess([] {
            EXPECT_EQ(Progress(), PlayedProgress);
            EXPECT_EQ(Switches(), "Witch 2 false false 5 false");
        });
    }
    // Damaged files are kept beside the save exactly as they were found, numbered in the order
    // they turned up. The second must not overwrite the first.
    EXPECT_EQ(ReadFile(file + ".damaged-1"), retyped.dump(1));
    EXPECT_EQ(ReadFile(file + ".damaged-2"), R"({"ints": {}})");
}

// The backups below all carry a valid checksum. The damaged ones are refused whole, and the account stays as it was.
TEST_F(Account, ARestoreRefusesOnlyWhatCannotBeRead) {
    const Values good = BackUpPlayed();

    // One way to spoil a backup. `change` is given a copy of the good table, so the cases do not
    // affect each other.
    struct Damage {
        std::string what;
        std::function<void(Values&)> change;
    };
    // These values are well formed as table entries and wrong just in meaning. The plain 5, for
    // instance, is an int, where the balance is stored as a 64-bit number.
    std::vector<Damage> damaged = {
        {"another class's record",
         [&](Values& values) { values["ClassProgress_Mage"] = ClassRecord(Kind_Class::Witch, 1); }},
        {"a record of another type",
         [](Values& values) { values["ClassProgress_Mage"] = values.at("RecordAchievement_"); }},
        {"a record that is no record", [](Values& values) { values["ResearchInfo"] = "not a record"; }},
        {"a balance of another type", [](Values& values) { values["Point"] = 5; }},
        {"an empty table", [](Values& values) { values.clear(); }},
    };
    // Today every key of the account is one that it has always written.
    for (const auto& [key, value] : good) {
        // The key is captured by value, since the function runs after this loop has ended.
        damaged.push_back({"no " + key, [key](Values& values) { values.erase(key); }});
    }
    for (const auto& [what, change] : damaged) {
        SCOPED_TRACE(what);
        Values values = good;
        change(values);
        RestoreIn(values, [&] {
            // Taken after RestoreIn has set the balance to 4700, so a restore that applied some
            // values before refusing would show up in the comparison.
            const std::string before = Progress();
            EXPECT_THAT(Restore(), ElementsAre(Zentri::RESULT_CODE::ERROR_UNKNOWN));
            EXPECT_EQ(Progress(), before);
        });
    }

    // The same backup whole is taken.
    RestoreIn(good, [&] {
        // The counterpart to the refusals: the unchanged backup passes through the same steps, so
        // they must have been caused by the damage.
        EXPECT_THAT(Restore(), ElementsAre(Zentri::RESULT_CODE::SUCCESS));
        EXPECT_EQ(Progress(), ReadFile(m_Synced.Path() + "/shown"));
    });
}

// Whatever a save or a backup holds for a count, a level or a time, play reads it within what play can reach: the
// lobby shows it so, and a board is sent it so. A backup that holds such a value is taken.
TEST_F(Account, EveryValueIsReadWithinWhatPlayReachesFromASaveAndABackup) {
    const Values good = BackUpPlayed();

    // Wraps a getter into a function that yields text. It is called later in the child, because
    // the parent has no restored account to read.
    const auto number = [](auto read) { return [read] { return fmt::format("{}", read()); }; };
    // Reads the class through its manager, as play does, and not from the raw record, so the
    // limits of the class table apply.
    const auto mage = [] {
        const ClassManager::User_Class& row = *ClassManager::instance()->GetClass(Kind_Class::Mage);
        return fmt::format("{}, experience {}", row.IsMaster() ? "mastered" : fmt::format("level {}", row.Level()),
                           row.Progress());
    };
    const auto research = [] {
        const ResearchManager::ResearchInfo& row =
            *ResearchManager::instance()->GetResearchInfo(ResearchKind::CoolTime);
        return row.Level() == row.MaxLevel ? std::string("at the top") : fmt::format("level {}", row.Level());
    };
    // The total that the next run sends to its board, with what the board then holds.
    const auto boardOfKills = [&] {
        // The old file is removed first, so the number read below must have been sent by this run.
        std::filesystem::remove(m_Synced.Path() + "/leaderboards.json");
        // Adding zero kills leaves the total alone but still has it sent to the board.
        Saved().AddTotalKill(0);
        RunFrames();
        const Values boards = *Platform::CloudFile::Decode(ReadFile(m_Synced.Path() + "/leaderboards.json"));
        return fmt::format("{}, board {}", Saved().GetTotalKill(), std::get<std::int64_t>(boards.at("Total kills")));
    };
    // The other research levels keep their defaults, so the one under test is the only odd value
    // in the record.
    const auto researchRecord = [](int coolTimeLevel) {
        ResearchInfo research;
        research.CoolTime.Level = coolTimeLevel;
        return Zentri::CloudData<ResearchInfo>::ToCloudString(research);
    };
    const float huge = std::numeric_limits<float>::max();
    // Each row is checked on two paths, after a restore and after a plain start, with the same
    // `read` and `shown`. Types matter in `stored`: a 64-bit key needs a 64-bit value, or the
    // backup would be refused instead of read within its limits. The rows cover both ends:
    // negatives read as 0, 999 cleared stages as 2, experience 130 as 100, and the largest float
    // as 6000 for a time. A value that is no number needs its own row, since it compares false
    // with any limit and can slip through a simple clamp.
    const struct {
        const char* what;
        std::string key;
        Platform::CloudVariable::Value stored;
        std::function<std::string()> read;
        std::string shown;
    } cases[] = {
        {"a negative balance, which no spend leaves", "Point", std::int64_t(-5), number([] { return Saved().Point(); }),
         "0"},
        {"the lowest balance", "Point", INT64_MIN, number([] { return Saved().Point(); }), "0"},
        {"the highest balance", "Point", INT64_MAX, number([] { return Saved().Point(); }), "9223372036854775807"},
        {"a negative total kill", "TotalKill_", std::int64_t(-100), boardOfKills, "0, board 0"},
        {"the highest total kill", "TotalKill_", INT64_MAX, boardOfKills,
         "9223372036854775807, board 9223372036854775807"},
        {"a negative best kill", "BestKill_1", -100, number([] { return Saved().GetBestKill(1); }), "0"},
        {"the lowest best kill", "BestKill_2", INT_MIN, number([] { return Saved().GetBestKill(2); }), "0"},
        {"the highest best kill", "BestKill_2", INT_MAX, number([] { return Saved().GetBestKill(2); }), "2147483647"},
        {"a negative play count", "PlayCount", -1, number([] { return Saved().PlayCount(); }), "0"},
        {"the highest play count", "PlayCount", INT_MAX, number([] { return Saved().PlayCount(); }), "2147483647"},
        {"the lowest count of finished runs", "PlayEndCount", INT_MIN, number([] { return Saved().PlayEndCount(); }),
         "0"},
        {"a negative stage cleared", "ClearStage", -1, number([] { return Saved().ClearStageID().Value(); }), "0"},
        {"a stage cleared past the last", "ClearStage", 999, number([] { return Saved().ClearStageID().Value(); }),
         "2"},
        {"a negative class level", "ClassProgress_Mage", ClassRecord(Kind_Class::Mage, -5), mage,
         "level 0, experience 0"},
        {"the lowest class level", "ClassProgress_Mage", ClassRecord(Kind_Class::Mage, INT_MIN), mage,
         "level 0, experience 0"},
        {"a class level past the table", "ClassProgress_Mage", ClassRecord(Kind_Class::Mage, 999), mage,
         "mastered, experience 0"},
        {"negative experience", "ClassProgress_Mage", ClassRecord(Kind_Class::Mage, 1, -50), mage,
         "level 1, experience 0"},
        {"experience past a level", "ClassProgress_Mage", ClassRecord(Kind_Class::Mage, 1, 130), mage,
         "level 1, experience 100"},
        {"a research level past the table", "ResearchInfo", researchRecord(999), research, "at the top"},
        {"a best time past any stage", "BestTime_1", huge, number([] { return Saved().GetBestTime(1); }), "6000"},
        {"a best time that is no number", "BestTime_2", std::nanf(""), number([] { return Saved().GetBestTime(2); }),
         "0"},
        {"a total time below none", "TotalTime_1", -huge, number([] { return Saved().GetTotalTime(1); }), "0"},
    };
    for (const auto& [what, key, stored, read, shown] : cases) {
        SCOPED_TRACE(what);
        Values values = good;
        values[key] = stored;
        RestoreIn(values, [&] {
            EXPECT_THAT(Restore(), ElementsAre(Zentri::RESULT_CODE::SUCCESS));
            EXPECT_EQ(read(), shown) << "after a restore";
        });

        // A save that holds the value alone, read as a game starts.
        Zentri::EncryptPrefs::DeleteAll();
        std::visit(
            [&](const auto& value) {
                // A date has no counterpart among the typed saves, so that branch is left out at
                // compile time. The other types are stored with the type they have in the backup.
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, Platform::CloudDate>) {
                    Zentri::EncryptPrefs::Set<std::decay_t<decltype(value)>>(key, value);
                }
            },
            stored);
        // The child reads the file, so the save has to be on disk before the fork.
        Zentri::EncryptPrefs::Save();
        InNewProcess([&] {
            LoadTables();
            EXPECT_EQ(read(), shown) << "after a start";
        });
    }
}

TEST_F(Account, TheFunnelsMakeUpForStepsMissedBeforeTheServiceWasReady) {
    // The fake is installed before the start, so that the game finds it in place of a real
    // service.
    auto& service = Testing::FakeAnalytics::Install();
    Start();
    // This run starts before the service has answered its check, so its events cannot be sent yet.
    GameAnalyticsManager::LogStartPlay(1);
    service.AnswerLastCheck(0);
    RunFrames();
    EXPECT_THAT(service.TakeEvents(), ElementsAre("FIRST_OPEN"));
    GameAnalyticsManager::LogStartPlay(2);
    // The second start brings the missed first step along, in order and after the event of the run
    // itself. The level_start of the first run is not made up for.
    EXPECT_THAT(service.TakeEvents(), ElementsAre("level_start", "GAME_START_FIRST", "GAME_START_SECOND"));

    // Jumps ahead to run 5 and discards what that sends, so that both funnels are level with the
    // count when the loop begins at 6.
    GameAnalyticsManager::LogStartPlay(5);
    GameAnalyticsManager::LogEndPlay(5);
    service.TakeEvents();
    for (int count = 6; count <= 210; ++count) {
        // Steps are the runs up to 10, then 15, each ten up to 100, and each fifty after that. So
        // 20 and 150 are steps, while 25 and 110 are not.
        const bool isStep = count <= 10 || count == 15 || (count <= 100 && count % 10 == 0) || count % 50 == 0;
        std::vector<std::string> expected{"level_start"};
        if (isStep) expected.push_back(fmt::format("GAME_START_{}", count));
        expected.emplace_back("level_end");
        // The funnel of finished runs ends at 50, so run 60 reports GAME_START_60 but no matching
        // end.
        if (isStep && count <= 50) expected.push_back(fmt::format("GAME_END_{}", count));
        GameAnalyticsManager::LogStartPlay(count);
        GameAnalyticsManager::LogEndPlay(count);
        EXPECT_EQ(service.TakeEvents(), expected);
    }
    // The funnel's position is kept in the preferences under a key of its own, so that it can go
    // on from there.
    EXPECT_EQ(Engine::Device().preferences->GetInt("PREFS_KEY_FUNNEL_STEP_FUNNEL_TESSARY_END"), 214);
}

}  // namespace
}  // namespace Tessary
