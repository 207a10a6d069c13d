#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FolderLock.h"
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
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)),
              R"({"ints": {"Sound": 1}, "floats": {"Volume": 0.5}, "strings": {"Name": "한글"}})"_json);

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

TEST_F(Storage, AMissingFileIsRestoredAndAnUnreadableOneIsLeftAlone) {
    SavePoints(5);
    std::filesystem::remove(file);
    EXPECT_TRUE(Open().Save());
    EXPECT_THAT(ReadFile(file), HasSubstr("Points"));

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_THROW(Open(), std::system_error);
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
        EXPECT_FALSE(files.Append(log, FullDisk::TooMuch));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(log));
    EXPECT_EQ(files.Read(log), "a\0b"s);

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

TEST_F(Storage, RegularAndBoldAreTwoFontFiles) {
    EXPECT_TRUE(files.Exists(files.FontFile(false)));
    EXPECT_TRUE(files.Exists(files.FontFile(true)));
    EXPECT_NE(files.FontFile(false), files.FontFile(true));
}

TEST(Environment, GivesTheDataFolder) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DesktopFiles::DefaultDataFolder(), "/home/player/.local/share/tessary");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopFiles::DefaultDataFolder(), "/data/tessary");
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
