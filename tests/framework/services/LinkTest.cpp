/*
 * Checks the link policy on its own against a table of accepted and a table of refused addresses,
 * and then sends the same tables through every button that leads out of the game. The fixture
 * swaps the device's links for a recorder and listens to the debug log, so a test sees both what
 * reached the system and what was warned about. Buttons() hides how each button gets its address,
 * which lets one loop treat them alike.
 */
#include <gmock/gmock.h>

#include "framework/core/DebugEmpty.h"
#include "framework/services/device/LinkButtons.h"
#include "framework/services/device/LinkPolicy.h"
#include "framework/services/device/UIRequestReview.h"
#include "framework/services/promotion/CrossPromotion.h"
#include "platform/Links.h"
#include "tests/framework/services/ServiceTest.h"

namespace Zentri {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The scheme is matched without regard to case, and a space is allowed in the rest of the address.
constexpr const char* Openable[] = {
    "http://example.com",
    "https://example.com/a b?c=d#e",
    "HTTPS://EXAMPLE.COM",
    "market://details?id=x",
    "Market://details?id=x",
    "itms-apps://itunes.example.com/app/id1",
    "onestore://common/product/1",
    "fb://page/123",
    "instagram://user?username=maker",
};

// The entries cover foreign schemes, near misses such as httpsx, leading blanks, control
// characters, schemes without both slashes, and plain paths. Exactly one entry may be empty,
// because the warning count below subtracts one for it.
constexpr const char* Refused[] = {
    "file:///bin/sh",
    "FILE:///bin/sh",
    "javascript:alert(1)",
    "data:text/html,<b>x</b>",
    "intent://x#Intent;end",
    "ftp://example.com",
    "httpsx://example.com",
    "ht tp://example.com",
    " https://example.com",
    "\thttps://example.com",
    "https://example.com/\nfile:///bin/sh",
    "https://exa\rmple.com",
    "https://example.com/\x7f",
    "https:example.com",
    "https:/example.com",
    "fb:page/123",
    "bin/sh",
    "/bin/sh",
    "./https://example.com",
    "-help",
    "",
};

TEST(LinkPolicy, OnlyWebStoreAndSocialAddressesAreLinks) {
    for (const char* url : Openable) EXPECT_TRUE(IsOpenableLink(url)) << url;
    for (const char* url : Refused) EXPECT_FALSE(IsOpenableLink(url)) << url;
    // The length is given because a string literal would otherwise end at the null character: 20
    // characters, the null and 4 more make 25.
    EXPECT_FALSE(IsOpenableLink(std::string_view("https://example.com/\0file", 25)));
}

// Notes the links that reach the system, which opens them while `works` holds.
struct LinkRecorder final : Platform::Links {
    // The address is noted even when opening fails, so a test can tell a link that the policy held
    // back from one that the system could not open.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return works;
    }

    std::vector<std::string> opened;
    bool works = true;
};

class Links : public Testing::ServiceTest {
protected:
    Links() {
        // The watcher captures nothing and writes to a static list, which outlives a single test
        // and so has to be emptied here.
        s_Warnings.clear();
        DebugEmpty::watcher = [](DebugEmpty::Level level, std::string_view text) {
            if (level == DebugEmpty::Level::Warning) s_Warnings.emplace_back(text);
        };
        Engine::Device().links = m_Links;
        Load(R"(
- {name: Link, Button: {}, UIButtonLink: {}}
- {name: Review, UIRequestReview: {}})");
        RunFrames();
    }

    // Each way out of the game, given the address that it is to open.
    std::vector<std::pair<const char*, std::function<void(const std::string&)>>> Buttons() {
        // The openers keep references to these two components, so they may be used only while the
        // loaded scene stands.
        auto& link = Get<UIButtonLink>("Link");
        auto& review = Get<UIRequestReview>("Review");
        return {
            {"developer page",
             [&link](const std::string& url) {
                 link.urlLinkAndroid = url;
                 link.OnClickLink();
             }},
            {"global page",
             [&link](const std::string& url) {
                 // The Android address is cleared so that the click has only the global one left
                 // to open.
                 link.urlLinkAndroid.clear();
                 link.urlLinkGlobal = url;
                 link.OnClickLink();
             }},
            {"social application and page", [](const std::string& url) { UIButtonSocial::OpenLink(url, url); }},
            {"review",
             [&review](const std::string& url) {
                 review.m_szUrlGooglePlay = url;
                 // OnClickReview is static and takes no address, so OnStart has to run again after
                 // the field has changed.
                 review.OnStart();
                 UIRequestReview::OnClickReview();
             }},
            {"promotion",
             [](const std::string& url) { CrossPromotion::FollowLink(CrossPromotionInfo::Item("Other"), url); }},
        };
    }

    // The patterns of the warnings logged since the fixture was made.
    static inline std::vector<std::string> s_Warnings;
    std::shared_ptr<LinkRecorder> m_Links = std::make_shared<LinkRecorder>();
};

// A refusal goes to the game's log, which the player's build keeps to itself: one warning each, and an empty address,
// which is a link left unset, is none.
TEST_F(Links, EveryButtonOpensOnlyLinksAndLogsEachRefusalButNotOnStderr) {
    for (const auto& [name, open] : Buttons()) {
        SCOPED_TRACE(name);
        // The social button gets the same address for the application and the page and tries both,
        // so each address counts twice.
        const std::size_t times = std::string_view(name).starts_with("social") ? 2 : 1;
        for (const char* url : Openable) {
            open(url);
            // The record is emptied with every check, so each address is compared on its own.
            EXPECT_EQ(std::exchange(m_Links->opened, {}), std::vector<std::string>(times, url));
        }
        EXPECT_THAT(s_Warnings, IsEmpty());
        testing::internal::CaptureStderr();
        for (const char* url : Refused) open(url);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_THAT(m_Links->opened, IsEmpty());
        // Of the 21 refused addresses 20 are not empty, which makes 20 warnings, or 40 for the
        // social button. Emptying the list here gives the next button a clean start.
        EXPECT_THAT(std::exchange(s_Warnings, {}),
                    AllOf(SizeIs(times * (std::size(Refused) - 1)), Each(HasSubstr("is not opened"))));
    }
}

// The system may fail to open a link that the policy lets through; the button logs that as it logs a refusal.
TEST_F(Links, EveryButtonLogsALinkThatTheSystemCouldNotOpen) {
    // The policy still passes the address on, so the recorder has it, and only the system's answer
    // makes the button warn.
    m_Links->works = false;
    for (const auto& [name, open] : Buttons()) {
        SCOPED_TRACE(name);
        const std::size_t times = std::string_view(name).starts_with("social") ? 2 : 1;
        open(Openable[0]);
        EXPECT_EQ(std::exchange(m_Links->opened, {}), std::vector<std::string>(times, Openable[0]));
        EXPECT_THAT(std::exchange(s_Warnings, {}), AllOf(SizeIs(times), Each(HasSubstr("could not be opened"))));
    }
}

}  // namespace
}  // namespace Zentri
