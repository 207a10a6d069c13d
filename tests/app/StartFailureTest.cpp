#include <gmock/gmock.h>

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "app/StartFailure.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/Signals.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Folders.h"

namespace App {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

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

// What the box is given, as its toolkit takes it in the process that shows it: the codeset of the environment's
// locale, then the title, the text and the button.
std::string ShownBox(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    ReportStartFailure(error, dataFolder, deviceLanguage, [&](const StartFailureBox& box) {
        setlocale(LC_ALL, "");
        const std::string shown =
            std::string(nl_langinfo(CODESET)) + " | " + box.title + " | " + box.text + " | " + box.button;
        [[maybe_unused]] const ssize_t written = write(channel[1], shown.data(), shown.size());
    });
    close(channel[1]);
    const std::string shown = Testing::ReadToEnd(channel[0]);
    close(channel[0]);
    return shown;
}

// Whatever the environment names, the box is given the player's Korean in a locale of UTF-8, and a locale that is
// named already stays.
TEST(StartFailure, TheBoxIsGivenThePlayersTextInALocaleOfUtf8) {
    const Testing::TemporaryFolder korean;
    korean.Write("prefs.json", R"({"ints": {"PREFS_KEY_LANGUAGE": 0}, "floats": {}, "strings": {}})");
    const Platform::NoticeError error(Platform::NoticeKind::AnotherGame, "/games/data", "already running");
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
        const std::string shown = ShownBox(error, korean.Path(), "en");
        EXPECT_THAT(shown, StartsWith("UTF-8 | Tessary | 다른 창의 게임이 이미 이 데이터 폴더를 쓰고 있습니다."));
        EXPECT_THAT(shown, EndsWith("/games/data | 확인"));
        const char* named = std::getenv("LC_ALL");
        EXPECT_EQ(named ? std::optional<std::string>(named) : std::nullopt, expectedAll);
    }
}

// Columns as a fixed font draws them: a character beyond ASCII takes two, as Hangul does, and a stray byte one.
std::size_t Columns(const std::string& line) {
    std::size_t columns = 0;
    for (const char letter : line) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte & 0xC0) != 0x80) columns += byte < 0x80 || byte >= 0xF5 ? 1 : 2;
    }
    return columns;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The box is as wide as its longest line, and in the middle of the screen: a folder of 600 characters on one line
// made it over 4,000 pixels wide, and one of 5,000 gave no box at all. In either language, a path
// breaks after a '/', a name longer than a line between two of its characters, and of a path too long for the screen
// the start and the end show.
TEST(StartFailure, TheBoxKeepsAPathOfAnyLengthWithinTheScreen) {
    std::string folders, name = "/";
    while (folders.size() < 600) folders += "/folder-of-the-game";
    folders.resize(600);
    for (int letter = 0; letter < 90; ++letter) name += letter % 30 == 29 ? "\xff" : "한";
    std::string deep;
    while (deep.size() < 5000) deep += "/folder-of-the-game";
    deep.resize(4990);
    deep += "/last-name";

    const struct {
        std::string path, device, sentence;
        bool whole;
    } cases[] = {
        {folders, "en", "The game did not start, since it cannot save in its data folder.", true},
        {folders, "ko", "데이터 폴더에 저장할 수 없어 게임을 시작하지 않았습니다.", true},
        {"/games" + name + "/data", "ko", "데이터 폴더에 저장할 수 없어 게임을 시작하지 않았습니다.", true},
        {deep, "en", "The game did not start, since it cannot save in its data folder.", false},
        {deep, "ko", "데이터 폴더에 저장할 수 없어 게임을 시작하지 않았습니다.", false},
    };
    for (const auto& [path, device, sentence, whole] : cases) {
        SCOPED_TRACE(path.substr(0, 40) + "... " + device);
        const Platform::NoticeError error(Platform::NoticeKind::FolderNotWritable, path, "cannot write");
        const std::vector<std::string> lines = Lines(MakeStartFailureBox(error, "", device, Table()).text);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size(), static_cast<std::size_t>(StartFailureLines));
        EXPECT_EQ(lines.front(), sentence);
        std::string shownPath;
        for (std::size_t line = 1; line < lines.size(); ++line) {
            EXPECT_LE(Columns(lines[line]), static_cast<std::size_t>(StartFailureColumns)) << lines[line];
            EXPECT_NE(static_cast<unsigned char>(lines[line][0]) & 0xC0, 0x80) << "a character is split";
            shownPath += lines[line];
        }
        // A line breaks where what follows up to the next '/' does not fit on it.
        for (std::size_t line = 1; line + 1 < lines.size(); ++line) {
            if (lines[line] == "..." || lines[line + 1] == "...") continue;
            const std::string& next = lines[line + 1];
            const std::size_t slash = next.find('/');
            EXPECT_GT(Columns(lines[line] + next.substr(0, slash == std::string::npos ? slash : slash + 1)),
                      StartFailureColumns)
                << lines[line] << " | " << next;
        }
        if (whole) {
            EXPECT_EQ(shownPath, path) << "nothing is lost";
        } else {
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(StartFailureLines));
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "..."), 1);
            EXPECT_THAT(lines[1], StartsWith(path.substr(0, 20)));
            EXPECT_THAT(lines.back(), EndsWith("/last-name"));
        }
    }
}

// The toolkit's wait for the player goes on through signals. SIGTERM or SIGINT closes the box, and the program goes on
// to its end, as the game does on them.
TEST(StartFailure, AQuitSignalClosesTheBoxAndTheProgramEnds) {
    const Platform::NoticeError error(Platform::NoticeKind::AnotherGame, "/games/data", "already running");
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int box[2];
        ASSERT_EQ(pipe(box), 0);
        std::fflush(nullptr);
        const pid_t program = fork();
        if (program == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            Platform::CatchSignals();
            // The box's process holds the pipe for as long as it lives, and says when it is up.
            ReportStartFailure(error, "", "en", [&](const StartFailureBox&) {
                [[maybe_unused]] const ssize_t written = write(box[1], "up", 2);
                for (;;) pause();
            });
            _exit(EXIT_SUCCESS);
        }
        close(box[1]);
        char word[2] = {};
        EXPECT_EQ(read(box[0], word, sizeof word), 2) << "the box is up";
        kill(program, signal);
        // Both ends of the pipe close once the box and the program have ended. Only a hang takes a minute.
        pollfd ended{box[0], POLLIN, 0};
        int ready = 0;
        while ((ready = poll(&ended, 1, 60'000)) < 0 && errno == EINTR) continue;
        if (ready == 0) kill(program, SIGKILL);
        int status = -1;
        waitpid(program, &status, 0);
        EXPECT_TRUE(ready == 1 && (ended.revents & POLLHUP) != 0) << "the box or the program is still up";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "ended by a signal: " << status;
        close(box[0]);
    }
}

}  // namespace
}  // namespace App
