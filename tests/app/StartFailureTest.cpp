#include <gmock/gmock.h>

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <optional>

#include "app/StartFailure.h"
#include "platform/desktop/Notice.h"
#include "tests/support/Folders.h"

namespace App {
namespace {

using testing::HasSubstr;

std::string Table() {
    return Testing::ReadFile(Testing::SourcePath("assets/resources/Localization/Texts.csv"));
}

// The player's choice in the save outweighs the device's language; a save that cannot be read is left as it is.
TEST(StartFailure, SpeaksThePlayersLanguage) {
    const Testing::TemporaryFolder korean, english, damaged, none;
    korean.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 0}, "floats": {}, "strings": {}})");
    english.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 1}, "floats": {}, "strings": {}})");
    const std::string broken = damaged.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 1)");
    const Platform::NoticeError error(Platform::NoticeKind::AnotherGame, "/games/data", "already running");

    const struct {
        const Testing::TemporaryFolder& folder;
        std::string device, expected, button;
    } cases[] = {
        {korean, "en", "다른 창의 게임이 이미 이 데이터 폴더를 쓰고 있습니다", "확인"},
        {english, "ko", "Another game is already using this data folder", "OK"},
        {damaged, "ko", "다른 창의 게임이", "확인"},
        {none, "en", "Another game", "OK"},
    };
    for (const auto& [folder, device, expected, button] : cases) {
        const StartFailureBox box = MakeStartFailureBox(error, folder.Path(), device, Table());
        EXPECT_THAT(box.text, HasSubstr(expected));
        EXPECT_THAT(box.text, HasSubstr("/games/data"));
        EXPECT_EQ(box.title, "Tessary");
        EXPECT_EQ(box.button, button);
    }
    EXPECT_EQ(Testing::ReadFile(broken), R"({"ints": {"PREFS_KEY_LANGUAGE": 1)");
    EXPECT_EQ(MakeStartFailureBox(std::runtime_error("a.json:2: this is not valid"), none.Path(), "ko", Table()).text,
              "")
        << "the developer's failures go to stderr alone";
}

// Without the table's texts, the English message and words stand in, and no key shows.
TEST(StartFailure, ABoxWithoutItsTableReadsWholeInEnglish) {
    const Testing::TemporaryFolder korean;
    korean.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 0}, "floats": {}, "strings": {}})");
    const Platform::NoticeError error(Platform::NoticeKind::FolderNotWritable, "/games", "cannot write in /games");
    for (const std::string table : {"", "KEY_TEXT,KEY_TEXT\r\n", "KEY_TEXT,TEXT_KOR,TEXT_ENG\r\nOK,,\r\n"}) {
        SCOPED_TRACE(table);
        const StartFailureBox box = MakeStartFailureBox(error, korean.Path(), "ko", table);
        EXPECT_EQ(box.title, "Tessary");
        EXPECT_EQ(box.text, "cannot write in /games");
        EXPECT_EQ(box.button, "OK");
    }
}

std::string EnvironmentsCodeset() {
    const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (!locale) return "none";
    const std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

// Whatever the environment names, the box is drawn in a locale of UTF-8, and one that is named already stays.
TEST(StartFailure, TheBoxIsDrawnInALocaleOfUtf8) {
    const struct {
        std::optional<std::string> all, type, lang, expectedAll;
    } cases[] = {
        {"C", {}, "C.UTF-8", "C.UTF-8"},
        {{}, {}, "C", "C.UTF-8"},
        {{}, {}, {}, "C.UTF-8"},
        {"ko_KR.EUC-KR", {}, {}, "C.UTF-8"},
        {{}, "POSIX", "C.UTF-8", "C.UTF-8"},
        {{}, "C.UTF-8", "C", {}},
    };
    for (const auto& [all, type, lang, expectedAll] : cases) {
        SCOPED_TRACE(testing::Message() << all.value_or("-") << ' ' << type.value_or("-") << ' ' << lang.value_or("-"));
        for (const auto& [name, value] : {std::pair("LC_ALL", all), std::pair("LC_CTYPE", type), {"LANG", lang}}) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        EXPECT_TRUE(NameAUtf8Locale());
        EXPECT_EQ(EnvironmentsCodeset(), "UTF-8");
        const char* named = std::getenv("LC_ALL");
        EXPECT_EQ(named ? std::optional<std::string>(named) : std::nullopt, expectedAll);
    }
}

}  // namespace
}  // namespace App
