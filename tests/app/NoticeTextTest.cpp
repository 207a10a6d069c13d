/*
 * Checks the text shown to the player for notices in English and Korean against the game's own
 * localization table. Each case loads the table in its language, then builds the notice with a
 * visible break mark and compares the whole string. The parsed table is state that NoticeText
 * reads without being handed it, so parsing has to come first.
 */
#include <gmock/gmock.h>

#include "app/NoticeText.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "tests/support/Folders.h"

namespace App {
namespace {

using Platform::NoticeKind;
using Zentri::StringLocalizer;
using LANGUAGE = StringLocalizer::LANGUAGE;

// A path breaks only where the overlay may break it, and the developer's detail never shows: a system's English error
// and the names of temporary files are not the player's words.
TEST(NoticeText, SaysWhatHappenedAndShowsOnlyPathsAndThoseBreakable) {
    const std::string table = Testing::ReadFile(Testing::SourcePath("assets/resources/Localization/Texts.csv"));
    // The expected texts carry "|" wherever a path may break, which is after each slash:
    // "/data/prefs.json" becomes "/|data/|prefs.json". A space gives no break, so "my data" stays
    // in one piece. The SavingStopped cases pass a system error as the detail and expect no trace
    // of it, and Count, which has no message, gives an empty text even with a path.
    const struct {
        StringLocalizer::LANGUAGE language;
        NoticeKind kind;
        std::string detail, expected;
    } cases[] = {
        {LANGUAGE::ENGLISH, NoticeKind::SavingStopped, "No space left on device: prefs.json.tmp-3f2a",
         "Progress is not being saved. The last save is intact."},
        {LANGUAGE::KOREAN, NoticeKind::SavingStopped, "Permission denied: prefs.json.tmp-3f2a",
         "진행 상황이 저장되지 않고 있습니다. 마지막 저장은 그대로 남아 있습니다."},
        {LANGUAGE::ENGLISH, NoticeKind::SavingResumed, "", "Progress is being saved again."},
        {LANGUAGE::ENGLISH, NoticeKind::SaveSetAside, "/home/kim/.local/share/tessary/prefs.json.damaged-1",
         "The game goes on from the last good save. The damaged copy was set aside. It is kept as "
         "/|home/|kim/|.local/|share/|tessary/|prefs.json.damaged-1"},
        {LANGUAGE::KOREAN, NoticeKind::SaveSetAside, "/data/prefs.json.damaged-2",
         "마지막으로 온전했던 저장에서 이어 갑니다. 손상된 사본은 따로 옮겨 두었습니다. 옮긴 파일은 "
         "/|data/|prefs.json.damaged-2 입니다."},
        {LANGUAGE::ENGLISH, NoticeKind::SaveLost, "/home/kim/.local/share/tessary",
         "Progress could not be read, so the game starts anew. A backup can be restored in Options. The damaged save "
         "is kept in this folder:\n/|home/|kim/|.local/|share/|tessary"},
        {LANGUAGE::KOREAN, NoticeKind::SaveLost, "/data",
         "진행 상황을 읽을 수 없어 게임을 처음부터 시작합니다. 백업은 설정에서 복원할 수 있습니다. 손상된 저장 "
         "파일은 이 폴더에 남겨 두었습니다.\n/|data"},
        {LANGUAGE::KOREAN, NoticeKind::AnotherGame, "/games/my data",
         "다른 창의 게임이 이미 이 데이터 폴더를 쓰고 있습니다. 그 게임을 닫고 다시 시작하세요.\n/|games/|my data"},
        {LANGUAGE::ENGLISH, NoticeKind::SaveUnreadable, "/data/prefs.json",
         "The game did not start, since it cannot read its save. The save is left as it was.\n/|data/|prefs.json"},
        {LANGUAGE::ENGLISH, NoticeKind::Count, "/games", ""},
    };
    for (const auto& [language, kind, detail, expected] : cases) {
        SCOPED_TRACE(detail);
        // Parsing again for each case switches the language, since the cases mix both. A failed
        // parse ends the test here, as the comparisons after it would run against the previous
        // case's texts.
        ASSERT_TRUE(StringLocalizer::ParseTable(table, language));
        EXPECT_EQ(NoticeText({kind, detail}, "|"), expected);
    }
    // A header without rows still parses, and it replaces the full table left by the loop. The
    // notice then comes out empty, so neither a key nor an earlier text reaches the player.
    ASSERT_TRUE(StringLocalizer::ParseTable("KEY_TEXT,TEXT_KOR,TEXT_ENG\r\n", LANGUAGE::ENGLISH));
    EXPECT_EQ(NoticeText({NoticeKind::SaveRestored, ""}), "") << "a table without the text";
}

}  // namespace
}  // namespace App
