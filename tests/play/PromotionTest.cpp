/*
 * Tests the promotion popup against a loopback server that hands out the list and its picture.
 * Each test publishes a list, starts the game afresh with ShowsAtStart, and then looks at request
 * counts or at files in the data folder. The server outlives the restarts, so its counts add up
 * over the whole test, and a picture taken from the cache leaves them unchanged.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "tests/play/Playtest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using nlohmann::json;

constexpr char Popup[] = "Lobby/WindowRoot/CrossPromotion/Popup";

class Promotion : public testing::Test {
protected:
    Promotion() {
        m_Server.Reply("/picture", Engine::Bitmap(8, 8).EncodePng());
        m_Game.SetSettings({{"promotionUrl", m_Server.Url("/list")}});
    }

    // The changes go in before the own entry takes the other's name, so a renamed promotion is
    // still the one it points to.
    void Publish(const json& changes = json::object()) {
        json other = {{"name", "Other"},
                      {"version", 1},
                      {"imageUrl", m_Server.Url("/picture")},
                      {"urlGooglePlay", "https://example.com/?id=other"}};
        other.update(changes);
        const json own = {
            {"name", "Tessary"}, {"enable_GooglePlay", true}, {"targetProductName_GooglePlay", other["name"]}};
        m_Server.Reply("/list", json{{"items", {own, other}}}.dump());
    }

    // Starts the game as on a new day, and tells whether the popup opened.
    bool ShowsAtStart() {
        m_Game.Quit();
        // Before the first start there is nothing to parse; without exceptions that gives a
        // discarded value, which is no object, so the edit is skipped.
        json saved = json::parse(Written("prefs.json"), nullptr, false);
        // Edited as another program would: without the digest, and so without the last good copy that would
        // stand in for it.
        if (saved.is_object()) {
            saved["ints"].erase("CrossPromotion");
            saved.erase("sha256");
            m_Game.DataFolder().Write("prefs.json", saved.dump());
            std::filesystem::remove(PathOf("prefs.json.bak"));
        }
        return m_Game.Try(std::string("until ") + Popup + " 60")["ok"];
    }

    void FollowLink() { m_Game.Do(std::string("wait 3\ntap ") + Popup + " OnClickCrossLink"); }
    std::string PathOf(const std::string& file) const { return m_Game.DataFolder().Path() + '/' + file; }
    std::string Written(const std::string& file) const { return Testing::ReadFile(PathOf(file)); }

    Testing::LoopbackServer m_Server;
    Testing::Playtest m_Game;
};

TEST_F(Promotion, ItsPictureIsFetchedOnceForEachVersionAndAgainWhenTheCacheIsDamaged) {
    Publish();
    ASSERT_TRUE(ShowsAtStart());
    FollowLink();
    // The referrer is one value inside the link, so its own = and & are escaped as %3D and %26.
    EXPECT_EQ(Written("links.txt"),
              "https://example.com/?id=other&referrer=utm_source%3DCrossPromotion%26utm_medium%3Dpopup"
              "%26utm_campaign%3Dcom.zentri.tessary\n");
    EXPECT_TRUE(ShowsAtStart());
    EXPECT_EQ(m_Server.RequestCount("/picture"), 1);

    Publish({{"version", 2}});
    EXPECT_TRUE(ShowsAtStart());
    EXPECT_EQ(m_Server.RequestCount("/picture"), 2);

    m_Game.DataFolder().Write("CrossImage/Other_Standard", "damaged");
    // The first start replaces the damaged file with request 3, and the second finds it whole, so
    // the count stays at 3.
    EXPECT_TRUE(ShowsAtStart());
    EXPECT_TRUE(ShowsAtStart());
    EXPECT_EQ(m_Server.RequestCount("/picture"), 3);
}

TEST_F(Promotion, AHostileListReachesNoFileAndOpensNoProgram) {
    Publish({{"name", "../Escape"}, {"urlGooglePlay", "file:///bin/sh?"}});
    ASSERT_TRUE(ShowsAtStart());
    FollowLink();
    // Under CrossImage, ../Escape with _Standard added would land in the data folder itself, as
    // Escape_Standard.
    EXPECT_EQ(Written("links.txt") + Written("Escape_Standard"), "");

    const std::string local = "file://" + m_Game.DataFolder().Write("own.png", Engine::Bitmap(8, 8).EncodePng());
    m_Server.Redirect("/inwards", local);
    m_Server.Reply("/garbage", "no picture");
    m_Server.Reply("/huge", Engine::Bitmap(9000, 1).EncodePng());
    for (const std::string& url : {local, m_Server.Url("/inwards"), m_Server.Url("/garbage"), m_Server.Url("/huge")}) {
        Publish({{"imageUrl", url}});
        EXPECT_FALSE(ShowsAtStart()) << url;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("CrossImage")));
}

}  // namespace
