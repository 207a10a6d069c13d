#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/JsonDepth.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Notice.h"
#include "platform/desktop/PreferenceFile.h"
#include "platform/desktop/Signals.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Deadline.h"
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

// A save as the build before this one wrote it, its digest over the bytes before it, made without the crypto library.
constexpr const char* EarlierSave = R"({
 "floats": {
  "Volume": 0.75
 },
 "ints": {
  "Points": 5000
 },
 "strings": {
  "Name": "한글"
 },
 "sha256": "a60d98c77cccaa8cded81034ce9c04fa2e74e90de0b54d4b2ea765df36eff4ce"
}
)";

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

// Of the nested ones, those with a digest would have it checked, which copies the document.
TEST_F(Storage, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
    const auto nested = [](int levels, const std::string& digest) {
        return R"({"ints": {"Points": 1}, "floats": )" + std::string(levels, '[') + std::string(levels, ']') + digest +
               "}";
    };
    const std::string digest = R"(, "sha256": ")" + std::string(64, '0') + '"';
    const std::string damages[] = {"",
                                   R"({"ints": {"Poi)",
                                   "[]",
                                   R"({"ints": {"Points": "1"}})",
                                   R"({"ints": {"Points": 4294967296}})",
                                   R"({"floats": {"Volume": 1e999}})",
                                   std::string(100000, '['),
                                   nested(70000, digest),
                                   nested(70000, ""),
                                   R"({"ints": {"Points": [1]}, "sha256": [[[]]]})"};
    int points = 0;
    for (const std::string& damage : damages) {
        SavePoints(++points);
        folder.Write("prefs.json", damage);
        EXPECT_EQ(PreferenceFile::Peek(folder.Path(), "Points", 0), points) << damage.substr(0, 40);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Open().GetInt("Points"), points);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("prefs.json is damaged"));
        EXPECT_EQ(files.Read(file + ".damaged-" + std::to_string(points)), damage);
    }
}

// The depth of a shallow parsed document, as its copies recurse.
std::size_t ParsedDepth(const nlohmann::json& value) {
    std::size_t deepest = 0;
    if (value.is_structured()) {
        for (const nlohmann::json& member : value) deepest = std::max(deepest, ParsedDepth(member));
    }
    return value.is_structured() ? deepest + 1 : 0;
}

// Brackets and braces inside strings are text, whatever escapes stand before their quotes; for valid JSON the scan
// gives the parsed depth.
TEST(JsonDepth, CountsTheLevelsOfArraysAndObjectsOutsideStrings) {
    const struct {
        std::string text;
        std::size_t depth;
        std::size_t past;  // where a bound of one less finds it
    } cases[] = {
        {"7", 0, 0},
        {R"("[{")", 0, 0},
        {"[]", 1, 0},
        {R"({"a": [1, {"b": []}], "c": {}})", 4, 16},
        {R"(["\"[", "\\", [], "\\\"["])", 2, 14},
        {R"({"a": "]}", "b": [[]]})", 3, 18},
        {std::string(70000, '['), 70000, 69999},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(IsJsonWithin(each.text, each.depth)) << each.text.substr(0, 40);
        if (each.depth > 0) {
            EXPECT_EQ(JsonPastDepth(each.text, each.depth - 1), each.past) << each.text.substr(0, 40);
        }
        const nlohmann::json parsed = nlohmann::json::parse(each.text, nullptr, false);
        if (!parsed.is_discarded()) {
            EXPECT_EQ(ParsedDepth(parsed), each.depth) << each.text;
        }
    }
}

// Starts that find both files damaged set aside two files each; of those, only the newest are kept, and nothing else
// is removed.
TEST_F(Storage, OnlyTheNewestCopiesSetAsideAreKept) {
    const std::string others[] = {"notes", "prefs.json.damaged-0", "prefs.json.damaged-07", "prefs.json.damaged-x"};
    for (const std::string& name : others) folder.Write(name, name);
    for (int start = 1; start <= 25; ++start) {
        folder.Write("prefs.json", fmt::format("save {}", start));
        folder.Write("prefs.json.bak", fmt::format("copy {}", start));
        testing::internal::CaptureStderr();
        Open();
        testing::internal::GetCapturedStderr();
    }
    EXPECT_THAT(
        files.List(folder.Path()),
        ElementsAre("notes", "prefs.json.bak.damaged-23", "prefs.json.bak.damaged-24", "prefs.json.bak.damaged-25",
                    "prefs.json.damaged-0", "prefs.json.damaged-07", "prefs.json.damaged-23", "prefs.json.damaged-24",
                    "prefs.json.damaged-25", "prefs.json.damaged-x"));
    EXPECT_EQ(ReadFile(file + ".damaged-25"), "save 25");
    EXPECT_EQ(ReadFile(file + ".bak.damaged-23"), "copy 23");
    for (const std::string& name : others) EXPECT_EQ(ReadFile(folder.Path() + '/' + name), name);
}

TEST_F(Storage, AMissingFileIsRestored) {
    SavePoints(5);
    std::filesystem::remove(file);
    EXPECT_TRUE(Open().Save());
    EXPECT_THAT(ReadFile(file), HasSubstr("Points"));
}

// Whether the game went on from the last good copy or starts anew, and the name that each notice gave.
std::string Told() {
    std::string told;
    for (const PlayerNotice& notice : TakeNotices()) {
        const std::string name = notice.detail.substr(notice.detail.rfind('/') + 1);
        told += notice.kind == NoticeKind::SaveSetAside   ? "restored, aside " + name
                : notice.kind == NoticeKind::SaveRestored ? "restored"
                : notice.kind == NoticeKind::SaveLost     ? "anew, kept in " + name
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
        ASSERT_EQ(Told(), "restored, aside prefs.json.damaged-1;") << "byte " << at << ", flip " << flip;
        EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged);
        ASSERT_TRUE(loaded.Save());
        EXPECT_EQ(ReadFile(file), good) << "byte " << at << ", flip " << flip;
        std::filesystem::remove(file + ".damaged-1");
    }
}

// What an editor or a sync tool does to both files keeps the account; a changed value is still damage.
TEST_F(Storage, TheDigestVouchesForTheValuesWhateverTheLayout) {
    PreferenceFile store = Open();
    SaveAnAccount(store);
    const std::string good = ReadFile(file);
    TakeNotices();
    const auto lineEnds = [](std::string text) {
        for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
        return text;
    };
    const std::string bom = "\xef\xbb\xbf";
    const std::string layouts[] = {good + "\n", lineEnds(good), bom + good, bom + lineEnds(good) + "\r\n",
                                   nlohmann::json::parse(good).dump()};
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout.substr(0, 40));
        folder.Write("prefs.json", layout);
        folder.Write("prefs.json.bak", layout);
        const PreferenceFile loaded = Open();
        EXPECT_EQ(Told(), "");
        EXPECT_EQ(loaded.GetInt("SelectedClassKind"), 16);
        EXPECT_EQ(loaded.GetFloat("Volume"), 0.75f);
    }

    std::string changed = lineEnds(good);
    const std::string kind = "\"SelectedClassKind\": 16";
    changed.replace(changed.find(kind), kind.size(), "\"SelectedClassKind\": 17");
    folder.Write("prefs.json", changed);
    EXPECT_EQ(Open().GetInt("SelectedClassKind"), 16);
    EXPECT_EQ(Told(), "restored, aside prefs.json.damaged-1;");
}

TEST_F(Storage, ASaveOfTheEarlierBuildLoads) {
    folder.Write("prefs.json", EarlierSave);
    folder.Write("prefs.json.bak", R"({"ints": {"Points": 1}})");
    const PreferenceFile loaded = Open();
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(loaded.GetInt("Points"), 5000);
    EXPECT_EQ(loaded.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(loaded.GetString("Name"), "한글");
}

// The reader takes no more than the bound, so the writer writes no more either.
TEST_F(Storage, ASaveOverTheBoundFailsAndKeepsTheLastOne) {
    PreferenceFile store = Open();
    store.SetInt("Points", 5000);
    store.SetString("Large", "");
    ASSERT_TRUE(store.Save());
    const std::size_t room = PreferenceFile::LargestFile - ReadFile(file).size();
    store.SetString("Large", std::string(room, 'x'));
    ASSERT_TRUE(store.Save());
    const std::string atTheBound = ReadFile(file);
    ASSERT_EQ(atTheBound.size(), PreferenceFile::LargestFile);
    EXPECT_EQ(Open().GetString("Large").size(), room);
    TakeNotices();

    store.SetInt("Points", 6000);
    store.SetString("Large", std::string(room + 1, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("progress is not being saved"));
    EXPECT_THAT(TakeNotices(), ElementsAre(testing::Field(&PlayerNotice::kind, NoticeKind::SavingStopped)));
    EXPECT_EQ(ReadFile(file), atTheBound);
    EXPECT_EQ(ReadFile(file + ".bak"), atTheBound);
    EXPECT_EQ(Open().GetInt("Points"), 5000);
    EXPECT_EQ(Told(), "");
}

// A file without a digest beside a good copy replaced ours; alone, it is a save from elsewhere and loads as it stands.
TEST_F(Storage, AFileWithoutADigestIsDamageOnlyBesideAGoodCopy) {
    SavePoints(4700);
    TakeNotices();
    folder.Write("prefs.json", R"({"ints": {}})");
    EXPECT_EQ(Open().GetInt("Points"), 4700);
    EXPECT_EQ(Told(), "restored, aside prefs.json.damaged-1;");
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
    EXPECT_EQ(Told(), "anew, kept in " + folder.Path().substr(folder.Path().rfind('/') + 1) + ";")
        << "one notice of both files";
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
        // An open that waited for a pipe's writer, or a read of a device without end, would never return.
        PreferenceFile store = [this] {
            const Testing::Deadline deadline(120);
            return Open();
        }();
        EXPECT_EQ(store.GetInt("Points"), points);
        EXPECT_EQ(Told(), fmt::format("restored, aside prefs.json.damaged-{};", points));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Open().GetInt("Points"), points);
    }
}

// A configuration that asks for a provider that is not there leaves the crypto library without SHA-256. It is read
// when the library starts, so the test runs again in a process of its own, which reports what it found.
TEST_F(Storage, WithoutSha256NothingIsSavedAndNoSaveIsTakenForDamage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    folder.Write("prefs.json", EarlierSave);
    folder.Write("prefs.json.bak", EarlierSave);
    setenv("OPENSSL_CONF",
           folder
               .Write("crypto/openssl.cnf",
                      "openssl_conf = start\n[start]\nalg_section = algorithms\n[algorithms]\n"
                      "default_properties = fips=yes\n")
               .c_str(),
           1);
    const auto findings = [this] {
        std::string found;
        {
            const Testing::TemporaryFolder empty;
            PreferenceFile fresh(empty.Path());
            fresh.SetInt("Points", 1);
            found = fresh.Save() ? "saved;" : "not saved;";
            found += DesktopFiles("", empty.Path()).List(empty.Path()).empty() ? "nothing written;" : "written;";
        }
        try {
            Open();
            found += "started;";
        } catch (const NoticeError& error) {
            found +=
                std::string(error.Notice().kind == NoticeKind::SaveUnreadable ? "stopped: " : "stopped, told else: ") +
                error.what() + ';';
        } catch (const std::exception& error) {
            found += std::string("stopped untold: ") + error.what() + ';';
        }
        const bool kept = ReadFile(file) == EarlierSave && ReadFile(file + ".bak") == EarlierSave &&
                          files.List(folder.Path()) == std::vector<std::string>{"prefs.json", "prefs.json.bak"};
        std::fprintf(stderr, "%s%s\n", found.c_str(), kept ? "kept" : "changed");
        // This second process ran the test again in a fixture of its own, and ends here without tearing that down.
        std::filesystem::remove_all(folder.Path());
        std::exit(0);
    };
    EXPECT_EXIT(findings(), testing::ExitedWithCode(0),
                "progress is not being saved: the crypto library cannot compute SHA-256.*\n"
                "not saved;nothing written;stopped: cannot check .*/prefs.json: the crypto library cannot compute "
                "SHA-256.*;kept");
    unsetenv("OPENSSL_CONF");
}

// What a start that ran as a user who may not read a file of mode 000 found. Root may read anything, so it runs in a
// child process that drops root; nothing when that cannot be done.
std::optional<std::string> StartWithoutReadAccess(const std::function<std::string()>& start) {
    const std::string found = Testing::InChildProcess([&] {
        constexpr uid_t Nobody = 65534;
        return getuid() != 0 || (setgid(Nobody) == 0 && setuid(Nobody) == 0) ? start() : "";
    });
    return found.empty() ? std::nullopt : std::optional(found);
}

// The file may be whole, so the start stops, and the file stays as it was: neither set aside nor overwritten.
TEST_F(Storage, AnUnreadableSaveStopsTheStartAndIsLeftAlone) {
    SavePoints(5000);
    const std::string before = ReadFile(file);
    // Anyone may set aside what the folder holds, so that a start that did would be seen.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const std::optional<std::string> found = StartWithoutReadAccess([this] {
        try {
            PreferenceFile store = Open();
            store.SetInt("Points", 0);
            return store.Save() ? "started and saved"s : "started"s;
        } catch (const NoticeError& error) {
            // The player is told, in a box that names the file.
            const bool told = error.Notice() == PlayerNotice{NoticeKind::SaveUnreadable, file};
            return (told ? "stopped: "s : "stopped with another notice: "s) + error.what();
        } catch (const std::exception& error) {
            return "stopped untold: "s + error.what();
        }
    });
    if (!found) GTEST_SKIP() << "a test run as root cannot drop root here, and root reads any file";
    EXPECT_EQ(*found, "stopped: cannot open " + file + ": Permission denied");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::none);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(ReadFile(file + ".bak"), before);
    EXPECT_THAT(files.List(folder.Path()), ElementsAre("prefs.json", "prefs.json.bak"));
}

// Another process removes the damaged file while the store looks at its copy, which is damaged too; the store tells
// of that copy before it sets the file aside, and a full stderr holds it there until the file is gone.
TEST_F(Storage, ADamagedFileThatIsGoneBeforeItIsSetAsideNeedsNoSettingAside) {
    folder.Write("prefs.json", "damaged");
    folder.Write("prefs.json.bak", "damaged too");
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, folder.Path().c_str(), IN_CLOSE_NOWRITE), 0);
    int channel[2];
    ASSERT_EQ(pipe2(channel, O_NONBLOCK), 0);
    while (write(channel[1], "x", 1) == 1) {
    }
    fcntl(channel[1], F_SETFL, 0);
    std::thread remover([&] {
        // Once prefs.json has been read, and before anything more reaches stderr, it is removed.
        bool seen = false;
        for (pollfd ready{watch, POLLIN, 0}; !seen && poll(&ready, 1, 10'000) > 0;) {
            alignas(inotify_event) char block[4096];
            const ssize_t count = read(watch, block, sizeof block);
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(block + at);
                seen = seen || (event->len > 0 && std::string_view(event->name) == "prefs.json");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        std::filesystem::remove(file);
        char drained[4096];
        while (read(channel[0], drained, sizeof drained) > 0) {
        }
    });
    const int standardError = dup(STDERR_FILENO);
    dup2(channel[1], STDERR_FILENO);
    close(channel[1]);
    std::string failure;
    try {
        Open();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    remover.join();
    close(channel[0]);
    close(watch);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Told(), "anew, kept in " + folder.Path().substr(folder.Path().rfind('/') + 1) + ";");
    EXPECT_THAT(files.List(folder.Path()), ElementsAre("prefs.json.bak.damaged-1"));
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

// The player hears when saving starts to fail and of each change lost after that, and never of a mere try again.
TEST_F(Storage, EachChangeThatFailsToSaveIsToldAndStderrHearsOnce) {
    SavePoints(5);
    PreferenceFile store = Open();
    TakeNotices();
    std::vector<NoticeKind> told;
    const auto tell = [&] {
        for (const PlayerNotice& notice : TakeNotices()) told.push_back(notice.kind);
        told.push_back(NoticeKind::Count);
    };
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        store.SetString("Large", FullDisk::TooMuch);
        EXPECT_FALSE(store.Save());
        tell();
        EXPECT_FALSE(store.Save());
        tell();
        store.SetInt("Points", 6);
        EXPECT_FALSE(store.Save());
        tell();
        store.SetInt("Points", 6);
        EXPECT_FALSE(store.Save());
        tell();
    }
    EXPECT_TRUE(store.Save());
    tell();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 2) << "stopped, and saved again";
    using enum NoticeKind;
    EXPECT_THAT(told, ElementsAre(SavingStopped, Count, Count, SavingStopped, Count, Count, SavingResumed, Count));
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
    const mode_t mask = umask(0);
    umask(mask);
    struct stat written {};
    ASSERT_EQ(stat(log.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask) << "a replaced file has the mode of any new file";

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
