/*
 * Checks values that are kept in encrypted local preferences and can be backed up to a cloud
 * folder and restored. The fixture counts finished loads in m_Loads and keeps the latest dialog in
 * m_Dialog; a test presses OK through Confirm or collects an answer through Result, and both run
 * frames so that a later answer can arrive. Until a load has finished, saving is refused so that
 * stored data is not overwritten.
 */
#include <filesystem>

#include "framework/services/cloud/CloudDailyValue.h"
#include "framework/services/cloud/CloudGenPoint.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/time/TimeManager.h"
#include "tests/framework/services/ServiceTest.h"

namespace Zentri {
namespace {

using enum RESULT_CODE;

constexpr auto Latest = CloudPersistence::Latest;

class Cloud : public Testing::ServiceTest {
protected:
    Cloud() {
        CloudManager::onLoadComplete.Add([this] { ++m_Loads; });
        CloudManager::onShowDialog.Add([this](const CloudManager::Dialog& dialog) { m_Dialog = dialog; });
    }

    void Start(const std::string& switches = "autoCloudLoad: false") {
        Load("- {name: Cloud, CloudManager: {" + switches + "}}");
        RunFrames();
    }

    // Presses OK on the open dialog, and tells what the next one says.
    std::string Confirm() {
        // The dialog is emptied before its callback runs, so one that the callback opens is not
        // wiped, and if none opens the old text is not read again.
        std::exchange(m_Dialog, {}).onOk();
        RunFrames();
        const bool asks = m_Dialog.kind == CloudManager::Dialog::Kind::YES_OR_NO;
        return m_Dialog.title + (asks ? " [?] " : " / ") + m_Dialog.message;
    }

    RESULT_CODE Result(void (*request)(const CloudManager::ResultCallback&)) {
        std::vector<RESULT_CODE> results;
        // The callback writes to a local vector, so it must come within the two frames below. More
        // than one answer fails the test as well as none.
        request([&](RESULT_CODE result) { results.push_back(result); });
        RunFrames(2);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    void BlockCloudFolder() {
        // A plain file with the folder's name keeps anything from being stored below it, so cloud
        // requests fail.
        std::filesystem::remove_all(m_Folder.Path() + "/cloud");
        m_Folder.Write("cloud", "a file where the folder should be");
    }

    int m_Loads = 0;
    CloudManager::Dialog m_Dialog;
};

TEST_F(Cloud, NothingUnloadedOverwritesWhatIsStored) {
    EncryptPrefs::SetInt("Early", 5);
    EncryptPrefs::SetInt("Late", 6);
    CloudObEncInt early("Early", Latest, 1, 2);
    // A value that dies before the load must not stay among those to be loaded, or Start would
    // reach a destroyed object.
    std::make_unique<CloudObEncInt>("Gone", Latest, 0, 0).reset();
    // Saving before the load must write nothing; otherwise the 0 held now would replace the stored
    // 5.
    early.SaveLocal();
    EXPECT_EQ(early.value(), 0);
    EXPECT_EQ(CloudManager::SaveLocal(), ERROR_DATA_NOT_LOADED);
    EXPECT_EQ(Result(&CloudManager::SaveCloud), ERROR_DATA_NOT_LOADED);

    Start();
    CloudObEncInt late("Late", Latest, 1, 2);
    CloudObEncDouble fresh("Fresh", Latest, 1, 2);
    CloudObEncBool written("Written", Latest, false, false);
    written.SetValue(true);
    EXPECT_EQ(CloudManager::SaveLocal(), SUCCESS);
    CloudManager::LoadLocal();
    EXPECT_EQ(early.value(), 5);
    EXPECT_EQ(late.value(), 6);
    EXPECT_EQ(fresh.value(), 2);
    EXPECT_TRUE(written.value());
}

TEST_F(Cloud, TheDialogsLeadThroughSignInBackupAndRestore) {
    CloudObEncInt point("Point", Latest, 0, 0);
    Start("autoSignIn: false, autoCloudLoad: false");
    point.SetValue(40);
    EXPECT_EQ(Result(&CloudManager::LoadCloud), ERROR_NOT_SIGNED_IN);

    CloudManager::AskSaveCloud();
    EXPECT_EQ(m_Dialog.message, "Are you sure you want to back up your data to the cloud?");
    EXPECT_EQ(Confirm(), "You need to sign-in to the Cloud Folder [?] Would you like to sign in to the Cloud Folder?");
    EXPECT_EQ(Confirm(), "Cloud Folder / Sign-in succeeded");

    // The sign-in made no backup.
    CloudManager::AskLoadCloud();
    EXPECT_EQ(Confirm(), "Restore failed / Please check your internet connection.");
    EXPECT_EQ(point.value(), 40);
    EXPECT_EQ(m_Loads, 1);

    CloudManager::AskSaveCloud();
    EXPECT_EQ(Confirm(), "Backup / Your data has been backed up to the Cloud Folder");
    point.SetValue(7);
    CloudManager::AskLoadCloud();
    EXPECT_EQ(Confirm(), "Restore / Restored with data from the Cloud Folder");
    EXPECT_EQ(point.value(), 40);
    // The restored 40 has to reach the local store too, as the app is about to be relaunched.
    EXPECT_EQ(EncryptPrefs::GetInt("Point"), 40);
    EXPECT_EQ(m_Loads, 2);
    EXPECT_EQ(Confirm(), "Exit the game / Relaunch the app.");
    EXPECT_FALSE(m_Application->IsQuitting());
    Confirm();
    EXPECT_TRUE(m_Application->IsQuitting());
}

TEST_F(Cloud, AFailureIsBlamedOnTheNetworkOnlyWhenTheWatcherSeesNone) {
    Testing::FakeNetwork& network = UseFakeNetwork();
    network.reachability = Platform::Reachability::NotReachable;
    Start();
    BlockCloudFolder();
    EXPECT_EQ(Result(&CloudManager::SaveCloud), ERROR_UNKNOWN);

    // The network is down from the beginning, but without a NetworkStatus in the scene the failure
    // is not put down to it and the error stays unknown.
    Load("- {name: Network, NetworkStatus: {}}");
    EXPECT_EQ(Result(&CloudManager::SaveCloud), ERROR_NETWORK_FAILED);
    CloudManager::AskSaveCloud();
    EXPECT_EQ(Confirm(), "Backup failed / Please check your internet connection.");
    m_Dialog.onOk = &CloudManager::SignInFromDialog;
    EXPECT_EQ(Confirm(), "Cloud Folder / Please check your internet connection.");

    network.reachability = Platform::Reachability::ViaCarrierDataNetwork;
    RunSeconds(1);
    m_Dialog.onOk = &CloudManager::SignInFromDialog;
    EXPECT_EQ(Confirm(), "Cloud Folder / Sign-in failed with Cloud Folder");
}

TEST_F(Cloud, AnAutomaticLoadCompletesOnceWhateverFails) {
    CloudObEncInt point("Point", Latest, 0, 0);
    // Replaces the manager and puts 5 into the local store, so the value afterwards tells where it
    // came from: 5 is local, 9 is the backup made further down. Exactly one completed load is
    // expected either way.
    const auto startsWith = [&](const std::string& switches) {
        Engine::Destroy(Engine::Scene::Find("Cloud"));
        RunFrames();
        EncryptPrefs::SetInt("Point", 5);
        m_Loads = 0;
        Start(switches);
        RunFrames(5);
        EXPECT_EQ(m_Loads, 1) << switches;
        return point.value();
    };
    EXPECT_EQ(startsWith("autoSignIn: false"), 5);
    EXPECT_EQ(startsWith("cloudSaveEnabled: false"), 5);
    EXPECT_EQ(startsWith(""), 5);

    point.SetValue(9);
    EXPECT_EQ(Result(&CloudManager::LoadCloud), ERROR_UNKNOWN);
    EXPECT_EQ(m_Loads, 1);
    ASSERT_EQ(Result(&CloudManager::SaveCloud), SUCCESS);
    EXPECT_EQ(startsWith(""), 9);
    BlockCloudFolder();
    EXPECT_EQ(startsWith(""), 5);
}

TEST_F(Cloud, ReloadingTheSceneLoadsAgain) {
    Start();
    const Engine::Handle<Engine::SceneObject> old = Find("Cloud");
    CloudManager::ReloadScene();
    EXPECT_FALSE(CloudManager::isDataLoaded());
    RunFrames(2);
    EXPECT_FALSE(old);
    EXPECT_TRUE(CloudManager::isDataLoaded());
    EXPECT_EQ(m_Loads, 2);
}

TEST_F(Cloud, ADailyValueCoolsDownAndResetsAtMidnight) {
    DateTime now = *DateTime::FromFields(2030, 5, 6, 23, 50);
    EncryptPrefs::SetInt("Uses", 2);
    EncryptPrefs::SetLong("Uses_DATE", now.Ticks());
    CloudDailyObEncInt uses(
        "Uses", Latest, 0, 3, [&] { return now; }, 600);
    CloudValue::ReqInitialize();
    uses.Update();
    Start();

    // The value reads now by reference. Started at 23:50 with a cool time of 600, it has 500
    // seconds to go after 100, both to the end of cooling and to midnight.
    now = now.AddSeconds(100);
    uses.Update();
    EXPECT_EQ(uses.value(), 2);
    EXPECT_EQ(uses.observerRemainCool().Value(), 500);
    EXPECT_EQ(uses.observerRemainInit().Value(), 500);

    // 601 seconds in all is one past midnight, so the value returns to 3 and its date moves to
    // now.
    now = now.AddSeconds(501);
    uses.Update();
    EXPECT_EQ(EncryptPrefs::GetInt("Uses"), 3);
    EXPECT_EQ(EncryptPrefs::GetLong("Uses_DATE"), now.Ticks());
    EXPECT_EQ(uses.remainCoolSec(), 500);
}

TEST_F(Cloud, PointsGrowBackOneForEachCoolTime) {
    CloudGenPoint points("Energy", 5, 60, false);
    CloudGenPoint guarded("Guarded", 5, 60, true);
    auto& clock = *Load("- {name: Clock, TimeManager: {}}").GetComponent<TimeManager>();
    Start();
    const auto wait = [&](double seconds) {
        clock.SetServerTime(TimeManager::Now().AddSeconds(seconds));
        points.Update();
        guarded.Update();
        return std::pair(points.point(), points.remainSeconds().Value());
    };
    EXPECT_EQ(wait(0).first, 5);
    EXPECT_FALSE(points.UsePoint(0) || points.AddPoint(0) || points.UsePoint(6));

    wait(1000);
    // Adding may go over the limit of 5: 5 + 2 - 2 - 3 leaves 2. Then 150 seconds hold two cool
    // times of 60, which makes 4, with 30 of the next still to wait.
    ASSERT_TRUE(points.AddPoint(2) && points.UsePoint(2) && points.UsePoint(3));
    EXPECT_EQ(wait(150), std::pair(4, 30));
    EXPECT_EQ(wait(0), std::pair(4, 60));
    EXPECT_EQ(wait(-500), std::pair(4, 60));
    // Growth stops at the limit, although 5000 seconds hold 83 cool times.
    EXPECT_EQ(wait(5000).first, 5);
    EXPECT_EQ(wait(0), std::pair(5, 0));
    // No server has vouched for this clock.
    EXPECT_EQ(guarded.point(), 0);
}

}  // namespace
}  // namespace Zentri
