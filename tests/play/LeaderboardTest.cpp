#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/CloudFile.h"
#include "tests/play/Playtest.h"

namespace Testing {
namespace {

// A file stands where the cloud's folder would be made, so that signing in fails until it is taken away.
TEST(Leaderboard, AFailedSignInEndsTheButtonsWaitSoThatALaterSignInShowsNoBoard) {
    Playtest game;
    const std::string blocker = game.DataFolder().Write("blocked", "");
    game.SetSettings({{"cloudDir", "blocked/cloud"}});
    game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnButtonClicked\nwait 0.5");
    EXPECT_EQ(game.Do("active /Overlays/Leaderboard")["active"], false);
    EXPECT_EQ(game.Do("active Other/Popup_Message")["active"], false) << "the failure is silent";

    // The backup's question to sign in.
    std::filesystem::remove(blocker);
    game.Do(R"(tap Lobby/LobbyWindow OnClickOption
               tap Lobby/WindowRoot/OptionWindow OnClickBackup
               tap Other/Popup_Message OnClickOK
               until Other/Popup_Message
               expect Other/Popup_Message Would you like to sign in
               tap Other/Popup_Message OnClickOK
               wait 0.5
               expect Other/Popup_Message Sign-in succeeded)");
    EXPECT_EQ(game.Do("active /Overlays/Leaderboard")["active"], false);

    game.Do(R"(tap Other/Popup_Message OnClickOK
               tap Lobby/WindowRoot/OptionWindow OnClickClose
               tap Lobby/LobbyWindow OnButtonClicked
               wait 0.5)");
    EXPECT_EQ(game.Do("active /Overlays/Leaderboard")["active"], true) << "a click signed in shows the boards";
}

// However many boards there are, the window fits the screen, one as short as a phone's on its side too, and its rows
// scroll.
TEST(Leaderboard, ManyBoardsLeaveTheCloseButtonOnTheScreen) {
    const struct {
        int count;
        std::string size;
    } cases[] = {{1, "540x960"}, {12, "540x960"}, {40, "540x960"}, {40, "960x540"}};
    for (const auto& [count, size] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", count, size));
        Playtest game({"--size", "540x960"});
        Platform::CloudFile::Values boards;
        for (int board = 0; board < count; ++board) boards[fmt::format("Board {:02}", board)] = std::int64_t{board};
        game.DataFolder().Write("cloud/leaderboards.json", Platform::CloudFile::Encode(boards).value());
        game.Do("until Lobby/LobbyWindow\nwait 1.5\ntap Lobby/LobbyWindow OnButtonClicked\nwait 0.5");
        ASSERT_EQ(game.Do("active /Overlays/Leaderboard")["active"], true);
        game.Do("resize " + size + "\nwait 0.1");
        EXPECT_NO_THROW(game.Do("tap /Overlays/Leaderboard OnClickClose"));
        EXPECT_EQ(game.Do("active /Overlays/Leaderboard")["active"], false);
    }
}

}  // namespace
}  // namespace Testing
