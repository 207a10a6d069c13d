/*
 * Takes a new account through its first sittings: a run, the gift, purchases, trials, a backup and
 * its restore, checked by the points and the texts on show. Quit and Kill both end a sitting but
 * keep the data folder, so the EnterLobby that follows starts the game again on the same account.
 * The helpers build on each other: PlayFirstRun leaves the gift open, and TakeGiftAndTutorial must
 * close it and the research window before the lobby's buttons can be used.
 */
#include <gtest/gtest.h>

#include "tests/play/Playtest.h"

namespace Testing {
namespace {

// A driver in the lobby, with short words for what these tests do again and again.
class FirstEveningTest : public testing::Test {
protected:
    // m_Game is declared last, yet is ready here, as members are built before the constructor's
    // body runs.
    FirstEveningTest() { EnterLobby(); }

    void EnterLobby() { m_Game.Do("until Lobby/LobbyWindow"); }
    long long Points() { return m_Game.Do("state")["points"]; }
    bool IsShown(const std::string& path) { return m_Game.Do("active " + path)["active"]; }

    // Plays a little, and leaves by the pause window.
    void AbandonRun() {
        m_Game.Do(R"(bot 8
                     tap InGame/PauseButton OnClickPause
                     tap InGame/PauseWindow OnClickQuit
                     tap Other/Popup_Message OnClickOK)");
        // The lobby does not return at once, and callers tap in it straight away.
        EnterLobby();
    }

    void AnswerMessage(const std::string& text) {
        // Waits for the message, then checks its text before the OK, so that a wrong message stops
        // the test instead of being confirmed.
        m_Game.Do("until Other/Popup_Message\nexpect Other/Popup_Message " + text);
        m_Game.Do("tap Other/Popup_Message OnClickOK");
    }

    void PlayFirstRun() {
        // The window gets five more seconds after it appears before its button is tapped.
        m_Game.Do("tap Lobby/LobbyWindow OnClickStart\nbot 100\nbot 400 still\nuntil InGame/GameOverWindow\nwait 5");
        m_Game.Do("tap InGame/GameOverWindow OnClickCollect");
        EXPECT_GT(Points(), 0);
    }

    void TakeGiftAndTutorial() {
        const long long before = Points();
        m_Game.Do(R"(expect Lobby/WindowRoot/Popup_WelcomeGift x 500
                     tap Lobby/WindowRoot/Popup_WelcomeGift OnClickOK)");
        EXPECT_EQ(Points(), before + 500);
        // The tutorial holds the window open until the free skill is taken.
        EXPECT_FALSE(m_Game.Try("tap Lobby/WindowRoot/ResearchWindow OnClickClose")["ok"]);
        m_Game.Do(
            "tap Lobby/WindowRoot/ResearchWindow OnClickFreeSkill_Tuto\n"
            "expect Lobby/WindowRoot/ResearchWindow Starting picks\u00A0+1\n"
            "tap Lobby/WindowRoot/ResearchWindow OnClickClose");
        // The tutorial's skill is paid for out of the gift: with 40 points before, the gift makes
        // 540, and less than that must remain.
        EXPECT_LT(Points(), before + 500);
    }

    void ClaimAchievement() {
        const long long before = Points();
        m_Game.Do(R"(tap Lobby/LobbyWindow OnClickAchievement
                     tap Lobby/WindowRoot/AchievementWindow OnClickReward
                     tap Lobby/WindowRoot/AchievementWindow OnClickClose)");
        EXPECT_GT(Points(), before);
    }

    // The fixed seed keeps the runs alike from one test run to the next.
    Playtest m_Game{{"--seed", "1"}};
};

TEST_F(FirstEveningTest, ANewPlayerGoesFromTheLogoToARestoredAccount) {
    PlayFirstRun();
    TakeGiftAndTutorial();
    ClaimAchievement();

    // The second class is bought outright, and the third after its free trial.
    m_Game.Do(R"(cheat points 20000
                 tap Lobby/LobbyWindow OnClickClass 1)");
    // A class that is not yet bought cannot start a run.
    EXPECT_FALSE(m_Game.Try("tap Lobby/LobbyWindow OnClickStart")["ok"]);
    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickBuyAI
                 expect Lobby/LobbyWindow Lv.1/6
                 tap Lobby/LobbyWindow OnClickClass 2
                 tap Lobby/LobbyWindow OnClickTrial
                 tap Other/Popup_ExperienceAI OnClickOK)");
    // The trial's run begins with the class's own skill.
    EXPECT_EQ(m_Game.Do("state")["skills"]["FrostNova"], 1);
    AbandonRun();
    m_Game.Do(R"(expect Lobby/WindowRoot/Popup_OpenAI Elementalist
                 tap Lobby/WindowRoot/Popup_OpenAI OnClickOK
                 expect Lobby/LobbyWindow Elementalist
                 expect Lobby/LobbyWindow Lv.1/6)");

    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickOption
                 tap Lobby/WindowRoot/OptionWindow OnClickKorean
                 expect Lobby/LobbyWindow 프로스트 노바)");
    m_Game.Quit();

    EnterLobby();
    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickClass 2
                 tap Lobby/LobbyWindow OnClickOption
                 tap Lobby/WindowRoot/OptionWindow OnClickBackup)");
    AnswerMessage("back up");
    AnswerMessage("has been backed up");
    // Read after the backup and before the next purchase, so it is the sum that the restore must
    // bring back.
    const long long backedUp = Points();

    // Spends points and raises the level after the backup, so that the restore has both to undo.
    m_Game.Do(R"(tap Lobby/WindowRoot/OptionWindow OnClickClose
                 tap Lobby/LobbyWindow OnClickBuyAI
                 expect Lobby/LobbyWindow Lv.2/6
                 tap Lobby/LobbyWindow OnClickOption
                 tap Lobby/WindowRoot/OptionWindow OnClickRestore)");
    EXPECT_LT(Points(), backedUp);
    AnswerMessage("recover");
    AnswerMessage("Restored");
    // The level is back before the relaunch; the next sitting checks that it was also saved.
    m_Game.Do("expect Lobby/LobbyWindow Lv.1/6");
    AnswerMessage("Relaunch");
    m_Game.Quit();

    EnterLobby();
    EXPECT_EQ(Points(), backedUp);
    // The restored account remembers that its gift was taken.
    EXPECT_FALSE(IsShown("Lobby/WindowRoot/Popup_WelcomeGift"));
    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickClass 2
                 expect Lobby/LobbyWindow Lv.1/6
                 expect Lobby/LobbyWindow 프로스트 노바)");
}

TEST_F(FirstEveningTest, AKillRightAfterATradeKeepsBothOfItsSides) {
    // The approach leads from the lobby to where the trade is made. It runs again after the kill,
    // before the proof, so it must work both times and trade nothing itself.
    struct Trade {
        std::string approach;
        std::string tap;
        std::string proof;
    };
    const Trade trades[] = {
        {"wait 0", "tap Lobby/LobbyWindow OnClickBuyAI", "expect Lobby/LobbyWindow Lv.2/6"},
        {"tap Lobby/LobbyWindow OnClickResearch\ntap Lobby/WindowRoot/ResearchWindow OnClickButton",
         "tap Lobby/WindowRoot/ResearchWindow OnClickResearchBuy", "expect Lobby/WindowRoot/ResearchWindow Lv.1/"},
        {"tap Lobby/LobbyWindow OnClickAchievement", "tap Lobby/WindowRoot/AchievementWindow OnClickReward",
         "expect Lobby/WindowRoot/AchievementWindow /1000"},
    };
    PlayFirstRun();
    // The short wait lets the points be saved before the kill.
    m_Game.Do("cheat points 5000\nwait 0.1");
    m_Game.Kill();

    for (const Trade& trade : trades) {
        SCOPED_TRACE(trade.tap);
        EnterLobby();
        const long long before = Points();
        m_Game.Do(trade.approach + '\n' + trade.tap);
        // Only this query stands between the trade and the kill, so the trade cannot count on a
        // later save.
        const long long after = Points();
        // Two trades spend points and the reward adds some, so only a change is asked for.
        EXPECT_NE(after, before);
        m_Game.Kill();

        EnterLobby();
        EXPECT_EQ(Points(), after);
        m_Game.Do(trade.approach + '\n' + trade.proof);
        // The next trade starts from a fresh lobby with no window left open, on the account as the
        // earlier trades left it.
        m_Game.Kill();
    }
}

TEST_F(FirstEveningTest, ASecondTrialCostsAVideoAndDecliningItStartsWithALearnedClass) {
    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickClass 1
                 tap Lobby/LobbyWindow OnClickTrial
                 tap Other/Popup_ExperienceAI OnClickOK)");
    AbandonRun();
    // Without the points to buy the class, OK leaves the offer open.
    m_Game.Do("tap Lobby/WindowRoot/Popup_OpenAI OnClickOK");
    EXPECT_TRUE(IsShown("Lobby/WindowRoot/Popup_OpenAI")) << "the points are short";
    m_Game.Do(R"(tap Lobby/WindowRoot/Popup_OpenAI OnClickNo
                 expect Lobby/LobbyWindow Rookie
                 tap Lobby/LobbyWindow OnClickClass 1
                 tap Lobby/LobbyWindow OnClickTrial)");
    // The free trial is used up, so only the video's button starts another.
    EXPECT_FALSE(m_Game.Try("tap Other/Popup_ExperienceAI OnClickOK")["ok"]);
    m_Game.Do("tap Other/Popup_ExperienceAI OnClickOpenVideo\nuntil InGame");
    EXPECT_EQ(m_Game.Do("state")["skills"]["Satellite"], 1);
    AbandonRun();

    // The class window stores even a locked class.
    m_Game.Do(R"(tap Lobby/WindowRoot/Popup_OpenAI OnClickNo
                 tap Lobby/LobbyWindow OnClickSelectAI
                 tap Lobby/WindowRoot/ClassSelectWindow OnClickClass 16
                 tap Lobby/WindowRoot/ClassSelectWindow OnClickClose
                 tap Lobby/LobbyWindow OnClickTrial
                 wait 1.3
                 tap Other/Popup_ExperienceAI OnClickNo)");
    // Declining the trial still starts a run, which has to be left like the others.
    AbandonRun();
    m_Game.Do("expect Lobby/LobbyWindow Rookie");
}

TEST_F(FirstEveningTest, AVideoTriplesAnAchievement) {
    PlayFirstRun();
    TakeGiftAndTutorial();
    // Read after the gift and the tutorial, so that neither counts in the sum below.
    const long long before = Points();
    m_Game.Do(R"(tap Lobby/LobbyWindow OnClickAchievement
                 tap Lobby/WindowRoot/AchievementWindow OnClickOpenVideo
                 wait 7)");
    // An exact sum, where ClaimAchievement accepts any gain.
    EXPECT_EQ(Points(), before + 150);
}

}  // namespace
}  // namespace Testing
