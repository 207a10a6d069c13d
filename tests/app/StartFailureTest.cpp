#include <gmock/gmock.h>

#include "app/StartFailure.h"
#include "platform/desktop/Notice.h"
#include "tests/support/Folders.h"

namespace App {
namespace {

using testing::HasSubstr;

// The player's choice in the save outweighs the device's language; a save that cannot be read is left as it is.
TEST(StartFailure, SpeaksThePlayersLanguage) {
    const Testing::TemporaryFolder korean, english, damaged, none;
    korean.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 0}, "floats": {}, "strings": {}})");
    english.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 1}, "floats": {}, "strings": {}})");
    const std::string broken = damaged.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 1)");
    const Platform::NoticeError error(Platform::NoticeKind::AnotherGame, "/games/data", "already running");

    const struct {
        const Testing::TemporaryFolder& folder;
        std::string device, expected;
    } cases[] = {
        {korean, "en", "다른 창의 게임이 이미 이 데이터 폴더를 쓰고 있습니다"},
        {english, "ko", "Another game is already using this data folder"},
        {damaged, "ko", "다른 창의 게임이"},
        {none, "en", "Another game"},
    };
    for (const auto& [folder, device, expected] : cases) {
        const std::string text = StartFailureText(error, folder.Path(), device);
        EXPECT_THAT(text, HasSubstr(expected));
        EXPECT_THAT(text, HasSubstr("/games/data"));
    }
    EXPECT_EQ(Testing::ReadFile(broken), R"({"ints": {"PREFS_KEY_LANGUAGE": 1)");
    EXPECT_EQ(StartFailureText(std::runtime_error("a.json:2: this is not valid"), none.Path(), "ko"), "")
        << "the developer's failures go to stderr alone";
}

}  // namespace
}  // namespace App
