/*
 * Drives the leaderboard buttons and the review prompt through the real services, with a folder
 * serving as the cloud and a text file collecting the links that open. The leaderboard fixture
 * seeds its scores through one cloud-save object and gives the game a second one over the same
 * folder; a shared Overlays object then shows which board came up. The review fixture sends
 * requests to a static counter, answers the popup as a player would, and reads the link file and
 * the stored preference to learn what the answer did.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "framework/interface/InterfaceComponents.h"
#include "framework/interface/popups/UIPopupYesNo.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/device/LinkButtons.h"
#include "framework/services/device/UIRequestReview.h"
#include "framework/services/prefs/EncryptPrefs.h"
#include "platform/Files.h"
#include "platform/desktop/FolderCloudSave.h"
#include "platform/desktop/Overlays.h"
#include "tests/framework/services/ServiceTest.h"

namespace Zentri {
namespace {

using Score = Platform::Overlays::Score;
using Scores = std::vector<Score>;

class Leaderboard : public Testing::ServiceTest {
protected:
    Leaderboard() {
        // The scores go in through a separate object, so the game's own one starts signed out and
        // can get them only from the shared folder.
        Platform::FolderCloudSave earlier(Engine::Device().files, CloudFolder(), m_Overlays);
        earlier.Start({});
        earlier.TakeEvents();
        earlier.SubmitScore("Highest stage", 7);
        earlier.SubmitScore("Total kills", 300);
        earlier.OnPreferencesSaved();

        Engine::Device().cloudSave =
            std::make_shared<Platform::FolderCloudSave>(Engine::Device().files, CloudFolder(), m_Overlays);
        // Sign-in and loading at the start are switched off, so that the player is still signed
        // out when a test makes its first click.
        Load(R"(
- {name: Cloud, CloudManager: {autoSignIn: false, autoCloudLoad: false}}
- {name: Stage, Button: {}, UIButtonLeaderboard: {m_internalID: TOP_STAGE}}
- {name: All, Button: {}, UIButtonLeaderboard: {}})");
        RunFrames();
    }

    std::string CloudFolder() const { return m_Folder.Path() + "/cloud"; }

    // Empties the slot, clicks, and gives the click two frames to have its effect. The board is
    // moved out of the slot, which leaves it empty, so a later display can be noticed; nullopt
    // means that no board was shown.
    std::optional<Scores> Shown(const char* button) {
        m_Overlays->leaderboard.reset();
        Get<UIButtonLeaderboard>(button).OnButtonClicked();
        RunFrames(2);
        return std::exchange(m_Overlays->leaderboard, std::nullopt);
    }

    std::shared_ptr<Platform::Overlays> m_Overlays = std::make_shared<Platform::Overlays>();
};

TEST_F(Leaderboard, ASignedOutClickSignsInAndThenShowsTheBoardOnce) {
    ASSERT_FALSE(CloudManager::isSignedIn());
    EXPECT_EQ(Shown("Stage"), (Scores{{"Highest stage", 7}}));
    EXPECT_TRUE(CloudManager::isSignedIn());

    // The click above waited for a sign-in. Raising the event again must not bring the board up a
    // second time, which would refill the slot that Shown has emptied.
    CloudManager::onSignedInChanged.Call(true);
    EXPECT_FALSE(m_Overlays->leaderboard.has_value());
    // A button without an m_internalID shows all the boards, not a single one.
    EXPECT_EQ(Shown("All"), (Scores{{"Highest stage", 7}, {"Total kills", 300}}));
}

TEST_F(Leaderboard, AFailedSignInShowsNothing) {
    // This path goes on below leaderboards.json, so no folder can be made there while that is a
    // regular file, and the sign-in fails.
    const std::string unreachable = CloudFolder() + "/leaderboards.json/inside";
    Engine::Device().cloudSave =
        std::make_shared<Platform::FolderCloudSave>(Engine::Device().files, unreachable, m_Overlays);
    EXPECT_EQ(Shown("Stage"), std::nullopt);
    EXPECT_FALSE(CloudManager::isSignedIn());
}

class Review : public Testing::ServiceTest {
protected:
    Review() { RegisterInterfaceComponents(); }

    void Start(const std::string& marketUrl) {
        Load("[{name: Review, UIRequestReview: {m_szUrlGooglePlay: '" + marketUrl +
             "'}}, {name: Ask, UIPopupYesNo: }]");
        RunFrames();
        // The popup is closed before any request is counted, so that an open one means that a
        // request has asked.
        Get<UIPopupYesNo>("Ask").CloseSilently();
    }

    // The requests after which the player was asked.
    std::vector<int> Asked(int requests) {
        std::vector<int> asked;
        // Numbers start at 1 in each call, but the counter behind the requests runs on from one
        // call to the next. The popup is closed after every request, or one prompt would be noted
        // again for the requests after it.
        for (int request = 1; request <= requests; ++request) {
            UIRequestReview::RequestStoreReview();
            if (Get<UIPopupYesNo>("Ask").isOpend()) asked.push_back(request);
            Get<UIPopupYesNo>("Ask").CloseSilently();
        }
        return asked;
    }

    // A file that does not exist reads as "", the same as no link opened; each opened link adds a
    // line.
    std::string Opened() const { return Engine::Device().files->Read(m_Folder.Path() + "/links.txt").value_or(""); }

    // The player says yes at the first prompt, and the link does not open.
    void ExpectAskedAgainAfterAYes() {
        UIPopupYesNo& ask = Get<UIPopupYesNo>("Ask");
        // Five requests reach the prompt only if the count stands at a multiple of five, as it
        // does after Start in a new test.
        for (int request = 0; request < 5; ++request) UIRequestReview::RequestStoreReview();
        ASSERT_TRUE(ask.isOpend());
        ask.OnClickYes();
        // The yes alone does not count as a review: the flag stays unset because the link did not
        // open, and the count goes on, with prompts at the next fifth and tenth requests.
        EXPECT_FALSE(EncryptPrefs::GetBool(UIRequestReview::PREFS_KEY_REVIEW));
        EXPECT_THAT(Asked(10), testing::ElementsAre(5, 10));
    }
};

TEST_F(Review, EveryFifthRequestAsksUntilThePlayerHasFollowedTheLink) {
    Start("");
    EXPECT_THAT(Asked(12), testing::IsEmpty());
    // The first pair has to go before the same names are loaded again, since Get and Find look
    // objects up by name. The twelve requests made without an address do not shift the count:
    // otherwise the next prompts would come at 3 and 8, not at 5 and 10.
    Engine::Destroy(&Find("Review"));
    Engine::Destroy(&Find("Ask"));
    RunFrames();

    Start("market://details?id=game");
    EXPECT_THAT(Asked(12), testing::ElementsAre(5, 10));
    UIPopupYesNo& ask = Get<UIPopupYesNo>("Ask");
    // Twelve requests leave two over after the prompt at ten, so three more reach fifteen.
    for (int request = 0; request < 3; ++request) UIRequestReview::RequestStoreReview();
    ASSERT_TRUE(ask.isOpend());
    ask.OnClickNo();
    EXPECT_EQ(Opened(), "");
    // A no opens nothing and leaves the rhythm as it was, so the next prompt is five requests
    // later.
    for (int request = 0; request < 5; ++request) UIRequestReview::RequestStoreReview();
    ASSERT_TRUE(ask.isOpend());
    ask.OnClickYes();
    EXPECT_EQ(Opened(), "market://details?id=game\n");
    EXPECT_THAT(Asked(20), testing::IsEmpty());
    RunFrames();

    // The answer must outlast the session, so the flag has to come back from the stored
    // preferences.
    Restart();
    Start("market://details?id=game");
    EXPECT_THAT(Asked(20), testing::IsEmpty());
    EXPECT_TRUE(EncryptPrefs::GetBool(UIRequestReview::PREFS_KEY_REVIEW));
}

TEST_F(Review, ALinkThatIsRefusedIsNoReviewAndThePlayerIsAskedAgain) {
    Start("file:///bin/sh");
    ExpectAskedAgainAfterAYes();
    EXPECT_EQ(Opened(), "");
}

// Unattended, a link opens by joining the list of opened links, which a folder in its place refuses.
TEST_F(Review, ALinkThatCannotOpenIsNoReviewAndThePlayerIsAskedAgain) {
    std::filesystem::create_directory(m_Folder.Path() + "/links.txt");
    Start("market://details?id=game");
    // Capturing starts before the click, because the message is written while the link is being
    // opened.
    testing::internal::CaptureStderr();
    ExpectAskedAgainAfterAYes();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot open market://details?id=game"));
}

}  // namespace
}  // namespace Zentri
