#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/PreferenceFile.h"
#include "platform/desktop/Signals.h"
#include "tests/support/Folders.h"

namespace Platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ReadFile;

// While this lives, no file can grow past a few kilobytes.
class FullDisk {
public:
    static inline const std::string TooMuch = std::string(8192, 'x');

    FullDisk() {
        CatchSignals();
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit small{TooMuch.size() / 2, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Before); }

private:
    rlimit m_Before;
};

struct Storage : testing::Test {
    PreferenceFile Open() const { return PreferenceFile(folder.Path()); }

    void SavePoints(int points) const {
        PreferenceFile store = Open();
        store.SetInt("Points", points);
        ASSERT_TRUE(store.Save());
    }

    Testing::TemporaryFolder folder;
    std::string file = folder.Path() + "/prefs.json";
    DesktopFiles files{"", folder.Path()};
};

TEST_F(Storage, PreferencesAreSavedByTypeAndAKeyHoldsOneValue) {
    PreferenceFile store = Open();
    store.SetString("Sound", "on");
    store.SetInt("Sound", 1);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "한글");
    store.SetInt("Gone", 1);
    store.DeleteKey("Gone");
    EXPECT_EQ(store.GetString("Sound", "fallback"), "fallback");
    ASSERT_TRUE(store.Save());
    auto saved = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(saved.at("sha256").get<std::string>().size(), 64);
    saved.erase("sha256");
    EXPECT_EQ(saved, R"({"ints": {"Sound": 1}, "floats": {"Volume": 0.5}, "strings": {"Name": "한글"}})"_json);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Open().HasKey("Sound"));
}

TEST_F(Storage, ValuesThatJsonCannotHoldComeBackExactly) {
    const std::string texts[] = {"", "\xff\xfe", "cut \xed\x95", "\0"s, "\0"s + "41", "a\0b"s, "\"\\\n"};
    const float floats[] = {0.1f, 3.4028235e38f, 1e-45f, INFINITY, -INFINITY, NAN};
    PreferenceFile store = Open();
    for (const std::string& text : texts) store.SetString(text, text);
    for (const float value : floats) store.SetFloat(std::to_string(value), value);
    store.SetInt("Lowest", INT_MIN);
    ASSERT_TRUE(store.Save());

    const PreferenceFile loaded = Open();
    for (const std::string& text : texts) EXPECT_EQ(loaded.GetString(text, "missing"), text);
    for (const float value : floats) {
        EXPECT_THAT(loaded.GetFloat(std::to_string(value), 7), testing::NanSensitiveFloatEq(value));
    }
    EXPECT_EQ(loaded.GetInt("Lowest"), INT_MIN);
}

TEST_F(Storage, NothingIsWrittenWhenNothingChanged) {
    SavePoints(5);
    PreferenceFile store = Open();
    std::filesystem::remove(file);
    store.SetInt("Points", 5);
    store.DeleteKey("Absent");
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(files.Exists(file));
}

TEST_F(Storage, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
    const std::string damages[] = {"",
                                   R"({"ints": {"Poi)",
                                   "[]",
                                   R"({"ints": {"Points": "1"}})",
                                   R"({"ints": {"Points": 4294967296}})",
                                   R"({"floats": {"Volume": 1e999}})",
                                   std::string(100000, '[')};
    int points = 0;
    for (const std::string& damage : damages) {
        SavePoints(++points);
        folder.Write("prefs.json", damage);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Open().GetInt("Points"), points);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("prefs.json is damaged"));
    }
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        EXPECT_EQ(files.Read(file + ".damaged-" + std::to_string(i + 1)), damages[i]);
    }
}

TEST_F(Storage, AMissingFileIsRestored) {
    SavePoints(5);
    std::filesystem::remove(file);
    EXPECT_TRUE(Open().Save());
    EXPECT_THAT(ReadFile(file), HasSubstr("Points"));
}

// The names that the notices gave, and whether the game went on from the last good copy.
std::string Told() {
    std::string told;
    for (const PlayerNotice& notice : TakeNotices()) {
        told += notice.kind == NoticeKind::SaveSetAside ? "aside " + notice.detail.substr(notice.detail.rfind('/') + 1)
                : notice.kind == NoticeKind::SaveRestored ? "restored"
                                                          : "other";
        told += ';';
    }
    return told;
}

// Stored values as the game writes them: typed, encrypted and in Base64.
void SaveAnAccount(PreferenceFile& store) {
    std::istringstream table(ReadFile(Testing::SourcePath("tests/framework/services/encrypted.tsv")));
    int row = 0;
    for (std::string line; std::getline(table, line); ++row) {
        store.SetString(fmt::format("stored key {}", row), line.substr(line.rfind('\t') + 1));
    }
    store.SetInt("FirstOpen", 0);
    store.SetInt("SelectedClassKind", 16);
    store.SetFloat("Volume", 0.75f);
    ASSERT_TRUE(store.Save());
}

// Every bit of the file is covered: its values, its layout and the digest itself.
TEST_F(Storage, AnyFlippedBitIsFoundAndCostsNothing) {
    PreferenceFile store = Open();
    SaveAnAccount(store);
    const std::string good = ReadFile(file);
    ASSERT_EQ(ReadFile(file + ".bak"), good);
    TakeNotices();

    for (int flip = 0; flip < 200; ++flip) {
        const std::size_t at = (static_cast<std::size_t>(flip) * 7919) % good.size();
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (flip % 8)));
        folder.Write("prefs.json", damaged);

        PreferenceFile loaded = Open();
        ASSERT_EQ(Told(), "aside prefs.json.damaged-1;restored;") << "byte " << at << ", flip " << flip;
        EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged);
        ASSERT_TRUE(loaded.Save());
        EXPECT_EQ(ReadFile(file), good) << "byte " << at << ", flip " << flip;
        std::filesystem::remove(file + ".damaged-1");
    }
}

// A file without a digest beside a good copy replaced ours; alone, it is a save from elsewhere and loads as it stands.
TEST_F(Storage, AFileWithoutADigestIsDamageOnlyBesideAGoodCopy) {
    SavePoints(4700);
    TakeNotices();
    folder.Write("prefs.json", R"({"ints": {}})");
    EXPECT_EQ(Open().GetInt("Points"), 4700);
    EXPECT_EQ(Told(), "aside prefs.json.damaged-1;restored;");
    EXPECT_EQ(ReadFile(file + ".damaged-1"), R"({"ints": {}})");

    std::filesystem::remove(file + ".bak");
    folder.Write("prefs.json", R"({"ints": {"Points": 12}, "floats": {}, "strings": {"Name": "other"}})");
    EXPECT_EQ(Open().GetInt("Points"), 12);
    // So does a pair that an earlier build wrote, both without digests.
    folder.Write("prefs.json.bak", R"({"ints": {"Points": 11}})");
    EXPECT_EQ(Open().GetInt("Points"), 12);
    EXPECT_EQ(Told(), "");
    PreferenceFile imported = Open();
    imported.SetInt("Points", 13);
    ASSERT_TRUE(imported.Save());
    EXPECT_EQ(Open().GetString("Name"), "other");
    EXPECT_EQ(Told(), "");
}

// A crash between the two writes leaves two good files that differ, and the first is the newer.
TEST_F(Storage, OfTwoGoodFilesTheFirstWins) {
    SavePoints(6);
    const std::string newer = ReadFile(file);
    SavePoints(5);
    folder.Write("prefs.json", newer);
    EXPECT_EQ(Open().GetInt("Points"), 6);
    EXPECT_EQ(Told(), "");
}

TEST_F(Storage, WhenBothCopiesAreDamagedBothAreKeptAndTheGameStartsEmpty) {
    SavePoints(5);
    const std::string good = ReadFile(file);
    folder.Write("prefs.json", good.substr(0, good.size() / 2));
    folder.Write("prefs.json.bak", good.substr(1));
    TakeNotices();
    PreferenceFile store = Open();
    EXPECT_FALSE(store.HasKey("Points"));
    EXPECT_EQ(Told(), "aside prefs.json.bak.damaged-1;aside prefs.json.damaged-1;");
    store.SetInt("Points", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(file + ".damaged-1"), good.substr(0, good.size() / 2));
    EXPECT_EQ(ReadFile(file + ".bak.damaged-1"), good.substr(1));
}

// Anything but a regular file of a sane size is set aside unread, so that none can hold the start.
TEST_F(Storage, WhatIsNoSaveIsSetAsideWithoutReadingIt) {
    const std::function<void()> places[] = {
        [this] { std::filesystem::create_directory(file); },
        [this] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [this] { std::filesystem::create_symlink("/dev/zero", file); },
        [this] { std::filesystem::create_symlink(file + ".nowhere", file); },
        [this] {
            folder.Write("prefs.json", "");
            std::filesystem::resize_file(file, 20 << 20);
        },
    };
    int points = 0;
    for (const auto& place : places) {
        SavePoints(++points);
        std::filesystem::remove(file);
        place();
        TakeNotices();
        const auto start = std::chrono::steady_clock::now();
        PreferenceFile store = Open();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << points;
        EXPECT_EQ(store.GetInt("Points"), points);
        EXPECT_EQ(Told(), fmt::format("aside prefs.json.damaged-{};restored;", points));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Open().GetInt("Points"), points);
    }
}

TEST_F(Storage, AFullDiskIsReportedOnceAndLosesNothing) {
    SavePoints(5);
    PreferenceFile store = Open();
    store.SetInt("Points", 6);
    store.SetString("Large", FullDisk::TooMuch);
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.Save());
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, HasSubstr("not being saved"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
    EXPECT_EQ(Open().GetInt("Points"), 5);
    EXPECT_THAT(files.List(folder.Path()), ElementsAre("prefs.json", "prefs.json.bak"));

    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("Points"), 6);
}

TEST_F(Storage, AKillInTheMiddleOfAWriteLeavesTheOldSave) {
    SavePoints(5);
    const std::string before = ReadFile(file);
    const auto dieWhileSaving = [this] {
        PreferenceFile store = Open();
        store.SetString("Large", FullDisk::TooMuch);
        const FullDisk full;
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        store.Save();
    };
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadFile(file), before);
    SavePoints(6);
    EXPECT_EQ(Open().GetInt("Points"), 6);
}

TEST_F(Storage, AFailedWriteOrAppendLeavesAFileAsItWas) {
    const std::string log = folder.Path() + "/new/folder/log";
    ASSERT_TRUE(files.Write(log, "a\0"s));
    ASSERT_TRUE(files.Append(log, "b"));
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        EXPECT_FALSE(files.Write(log, FullDisk::TooMuch));
        EXPECT_FALSE(files.WriteCache(log, FullDisk::TooMuch));
        EXPECT_FALSE(files.Append(log, FullDisk::TooMuch));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(log));
    EXPECT_EQ(files.Read(log), "a\0b"s);
    EXPECT_TRUE(files.WriteCache(log, "c"));
    EXPECT_EQ(files.Read(log), "c");

    EXPECT_TRUE(files.Remove(log));
    EXPECT_EQ(files.Read(log), std::nullopt);
    EXPECT_EQ(files.Read(folder.Path()), std::nullopt);
}

TEST_F(Storage, AFolderHasOneGameAtATime) {
    std::optional<FolderLock> first(folder.Path());
    EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(FolderLock{folder.Path()});
}

// No other game writes the folder while its lock is held, so a temporary of any age there is a stopped game's. The
// cloud folder below it is shared, and keeps its own.
TEST_F(Storage, TakingTheFolderRemovesTheTemporariesThatAStoppedGameLeft) {
    for (const char* name : {"prefs.json.tmp-Ab3dE9", "prefs.json.bak.tmp-0123456789ab"}) folder.Write(name, "left");
    const char* kept[] = {"cloud/backup.json.tmp-Ab3dE9", "notes.tmp-Ab3dE", "notes.tmp-Ab3dE!", "prefs.json.tmp",
                          "prefs.json.tmp-0123456789AB"};
    for (const char* name : kept) folder.Write(name, "someone's");
    std::filesystem::create_symlink(file, folder.Path() + "/link.tmp-Ab3dE9");
    const FolderLock lock(folder.Path());
    EXPECT_FALSE(files.Exists(folder.Path() + "/prefs.json.tmp-Ab3dE9"));
    EXPECT_FALSE(files.Exists(folder.Path() + "/prefs.json.bak.tmp-0123456789ab"));
    for (const char* name : kept) EXPECT_TRUE(files.Exists(folder.Path() + '/' + name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() + "/link.tmp-Ab3dE9"));
}

TEST_F(Storage, RegularAndBoldAreTwoFontFiles) {
    EXPECT_TRUE(files.Exists(files.FontFile(false)));
    EXPECT_TRUE(files.Exists(files.FontFile(true)));
    EXPECT_NE(files.FontFile(false), files.FontFile(true));
}

// A relative folder counts as none, since it would depend on where the game was started.
TEST(Environment, GivesTheDataFolder) {
    const struct {
        const char *home, *dataHome, *folder;
    } cases[] = {
        {"/home/player", "relative", "/home/player/.local/share/tessary"},
        {"/home/player", "/data", "/data/tessary"},
        {"relative", "/data", "/data/tessary"},
        {"relative", "", nullptr},
        {"", "relative", nullptr},
    };
    for (const auto& [home, dataHome, folder] : cases) {
        SCOPED_TRACE(fmt::format("HOME={} XDG_DATA_HOME={}", home, dataHome));
        setenv("HOME", home, 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        if (folder) {
            EXPECT_EQ(DesktopFiles::DefaultDataFolder(), folder);
        } else {
            EXPECT_THROW(DesktopFiles::DefaultDataFolder(), std::runtime_error);
        }
    }
}

TEST(Environment, GivesTheLanguageByTheStrongestVariable) {
    const struct {
        const char *variable, *value, *language;
    } steps[] = {{"LANG", "ko_KR.UTF-8", "ko"},
                 {"LC_MESSAGES", "C.UTF-8", "en"},
                 {"LC_ALL", "de_DE", "de"},
                 {"LANGUAGE", "ko:en", "ko"}};
    for (const auto& step : steps) setenv(step.variable, "", 1);
    EXPECT_EQ(SystemLanguage(), "en");
    for (const auto& step : steps) {
        setenv(step.variable, step.value, 1);
        EXPECT_EQ(SystemLanguage(), step.language) << step.variable;
    }
}

}  // namespace
}  // namespace Platform
