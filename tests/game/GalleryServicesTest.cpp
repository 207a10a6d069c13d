/*
 * Works the services page of the gallery scene as a player would and checks what comes out of it.
 * Taps go to the buttons on screen, and their effects are read back from files in the test's
 * folder or from the texts on show. Where a server would answer, the test raises the static event
 * in its place, so the mail and coupon boxes run without a network.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/services/device/UIRequestReview.h"
#include "framework/services/mail/ServerHooks.h"
#include "framework/services/time/TimeManager.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Zentri;
using testing::ElementsAre;
using testing::EndsWith;

// The services that the game has no use for. With nobody at the machine, links and the clipboard go into files.
class GalleryServices : public Testing::EngineTest {
protected:
    GalleryServices() {
        App::RegisterComponents();
        Engine::Scene::Load(Testing::SourcePath("tests/gallery/Gallery.yaml"));
        RunFrames();
        Click(Find("UI/Menu/ToServices"));
    }

    static Engine::SceneObject& Page(const std::string& path) { return Find("UI/Pages/Services/" + path); }

    void Click(Engine::SceneObject& button) {
        Tap(Engine::RectTransform::Of(button).ScreenRect().Center());
        // Gives the tap time to take effect, so callers can check the result at once.
        RunSeconds(0.4);
    }

    std::string Written(const std::string& file) const { return Testing::ReadFile(m_Folder.Path() + '/' + file); }

    // Leaves out folders and other files. The names keep the order of List, which the ElementsAre
    // checks depend on.
    std::vector<std::string> Pictures(const std::string& folder = "") const {
        std::vector<std::string> names = Engine::Device().files->List(m_Folder.Path() + folder);
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".png"); });
        return names;
    }

    static std::vector<std::string> Texts(const std::string& path) {
        std::vector<std::string> texts;
        for (const auto* text : Page(path).GetComponentsInChildren<Engine::Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(GalleryServices, AScreenshotIsSavedOrSharedAndOnlyItsOwnFilesAreCleared) {
    m_Folder.Write("holiday.png", "the player's own");
    Click(Page("Body/Capture"));
    Click(Page("Preview/Actions/Send"));
    EXPECT_THAT(Pictures(), ElementsAre(EndsWith("_screenshot_screenshot.png"), "holiday.png"));

    // A new capture clears the picture shared before. The player's file has the same extension but
    // stays, and Save then writes to another folder.
    Click(Page("Body/Capture"));
    EXPECT_THAT(Pictures(), ElementsAre("holiday.png"));
    Click(Page("Preview/Actions/Save"));
    ASSERT_THAT(Pictures("/pictures"), ElementsAre(EndsWith("_screenshot.png")));
    EXPECT_EQ(Engine::Bitmap::Decode(Written("pictures/" + Pictures("/pictures")[0])).value().Height(), 960);
    EXPECT_FALSE(Page("Preview").IsActive());
}

TEST_F(GalleryServices, EachButtonPassesItsAddressOnOnce) {
    for (const char* button : {"Body/Share", "Body/Social", "Body/Link"}) Click(Page(button));
    // The whole content is compared, and links.txt gathers one line per link, so a button that
    // acted twice would show.
    EXPECT_EQ(Written("clipboard.txt"), "Look\nhttps://example.com/game\n");
    EXPECT_EQ(Written("links.txt"), "instagram://user?username=gallery\nhttps://example.com/more\n");
}

TEST_F(GalleryServices, EveryFifthRequestAsksForAReviewUntilThePlayerHasGivenOne) {
    std::vector<int> asked;
    int request = 0;
    UIRequestReview::onRequestStoreReview.Add([&](const EventEx::On<>& review) {
        asked.push_back(request);
        // The request at 5 is left without a review, so the count goes on to 10. The review given
        // there ends the asking: 15 and 20 bring nothing.
        if (asked.size() == 2) review();
    });
    while (++request <= 20) UIRequestReview::RequestStoreReview();
    EXPECT_THAT(asked, ElementsAre(5, 10));
    EXPECT_EQ(Written("links.txt"), "market://details?id=gallery\n");
}

TEST_F(GalleryServices, TheMailBoxShowsWhatHasNotExpired) {
    const auto mail = [](const std::string& title, int hoursAgo, int expireHours) {
        MailData data;
        data.m_szTitle = title;
        data.m_dateSendMail = TimeManager::LocalNow().AddHours(-hoursAgo);
        data.m_iExpireHours = expireHours;
        return data;
    };
    const MailData fresh = mail("Fresh", 1, 3);
    const MailData stale = mail("Stale", 4, 3);
    const MailData lasting = mail("Lasting", 9000, 0);
    // The limit itself still counts as valid: exactly 3 hours after sending the mail is there, and
    // 3.6 seconds later it has expired.
    EXPECT_FALSE(fresh.IsExpired(fresh.sendTime().AddHours(3)));
    EXPECT_TRUE(fresh.IsExpired(fresh.sendTime().AddHours(3.001)));

    // The null entry is skipped. Stale is 4 hours old with a limit of 3 and drops out, while
    // Lasting, with a limit of 0, stays after 9000 hours. Only Fresh has a third, non-empty text.
    CloudMailBox::onUserMailList.Call({&fresh, nullptr, &stale, &lasting});
    Click(Page("Body/AskMail"));
    EXPECT_THAT(Texts("Mail/Root/Safe/Panel/Content"), ElementsAre("Fresh", "", testing::Ne(""), "Lasting", ""));
}

TEST_F(GalleryServices, TheCouponBoxExplainsARefusalAndClosesOnAReward) {
    Click(Page("Body/AskCoupon"));
    CouponBox::onCouponFailed.Call("A", CouponBox::ERROR::EXPIRED);
    EXPECT_THAT(Texts("Coupon"), testing::Contains("It has expired."));
    CouponBox::onCouponRewarded.Call({});
    EXPECT_FALSE(Page("Coupon/Root").IsActive());
    // Opened again, the box must ask for a code and no longer show the refusal from before.
    Click(Page("Body/AskCoupon"));
    EXPECT_THAT(Texts("Coupon"), testing::Contains("Enter a code."));
}

}  // namespace
