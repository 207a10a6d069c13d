#include <gtest/gtest.h>

#include "tests/play/Playtest.h"

namespace Testing {
namespace {

// The clip on the music channel, whatever the mute, through runs of both stages and back.
class MusicTest : public testing::Test {
protected:
    std::string Music() { return m_Game.Do("state")["music"]; }

    // Leaves by the pause window.
    void AbandonRun() {
        m_Game.Do(R"(bot 3
                     tap InGame/PauseButton OnClickPause
                     tap InGame/PauseWindow OnClickQuit
                     tap Other/Popup_Message OnClickOK
                     until Lobby/LobbyWindow
                     wait 0.2)");
    }

    Playtest m_Game{{"--seed", "1"}};
};

TEST_F(MusicTest, EachStagePlaysItsOwnLoopFromItsEntryToTheLobby) {
    m_Game.Do("until Lobby/LobbyWindow\nwait 1.5");
    EXPECT_EQ(Music(), "LobbyMusic");

    // The free pick holds the game, muted, from the very start.
    m_Game.Do("cheat research FreeSkill 1\ntap Lobby/LobbyWindow OnClickStart\nwait 0.1");
    EXPECT_EQ(m_Game.Do("state")["timeScale"], 0);
    EXPECT_EQ(Music(), "Stage1Music");
    m_Game.Do("bot 30");
    EXPECT_EQ(Music(), "Stage1Music");
    // A level-up's choice holds and mutes the game too.
    m_Game.Do("cheat energy 500\nwait 0.1");
    EXPECT_EQ(m_Game.Do("active InGame/SkillSelectWindow")["active"], true);
    EXPECT_EQ(Music(), "Stage1Music");
    EXPECT_EQ(m_Game.Do("cheat invulnerable\nbot 600")["result"], "clear");
    EXPECT_EQ(Music(), "Stage1Music");

    m_Game.Do("wait 9\ntap InGame/GameOverWindow OnClickCollect\nuntil Lobby/LobbyWindow\nwait 0.2");
    EXPECT_EQ(Music(), "LobbyMusic");
    m_Game.Do("tap Lobby/WindowRoot/Popup_WelcomeGift OnClickOK\nwait 0.2");

    m_Game.Do("cheat run 2\nwait 0.1");
    EXPECT_EQ(Music(), "Stage2Music");
    AbandonRun();
    EXPECT_EQ(Music(), "LobbyMusic");

    m_Game.Do("cheat run 1\nwait 0.1");
    EXPECT_EQ(Music(), "Stage1Music");
    AbandonRun();
    EXPECT_EQ(Music(), "LobbyMusic");
}

}  // namespace
}  // namespace Testing
