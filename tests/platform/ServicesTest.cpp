/*
 * Tests the desktop cloud save, leaderboards, analytics file and network check against real files
 * and hand-built interface lists. The FolderCloud fixture owns a folder, the overlays and a
 * started cloud save. Its tests plant or damage files there, make a request, and judge by the last
 * event, the tracked variables, the overlay or the bytes on disk. Uploads and downloads finish
 * before the request returns, while scores wait for OnPreferencesSaved. The analytics and network
 * tests need no fixture.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderCloudSave.h"
#include "platform/desktop/InterfaceNetwork.h"
#include "platform/desktop/Overlays.h"
#include "tests/support/Deadline.h"
#include "tests/support/Folders.h"

namespace Platform {
namespace {

using enum CloudPersistence;
using Testing::ReadFile;

class FolderCloud : public testing::Test {
protected:
    // Leaves the player signed out; the tests that use leaderboards sign in for themselves.
    FolderCloud() { m_Cloud.Start({.autoCloudLoad = false}); }

    // The cloud save and the test share the variable, so a test sees what a download changed and
    // can set what the next upload sends.
    std::shared_ptr<CloudVariable> Track(CloudVariable variable) {
        auto tracked = std::make_shared<CloudVariable>(std::move(variable));
        m_Cloud.Track(tracked);
        return tracked;
    }

    // Takes every event queued so far and judges by the last, so events of earlier calls do no
    // harm. The request must have queued its own before it returns.
    bool Completes(void (CloudSave::*request)()) {
        (m_Cloud.*request)();
        return m_Cloud.TakeEvents().back().success;
    }

    std::string Backup() const { return ReadFile(m_Folder.Path() + "/cloud/backup.json"); }

    Testing::TemporaryFolder m_Folder;
    std::shared_ptr<Overlays> m_Overlays = std::make_shared<Overlays>();
    // Uses the folder and the overlays, so it has to be declared after them.
    FolderCloudSave m_Cloud{std::make_shared<DesktopFiles>("", m_Folder.Path()), m_Folder.Path() + "/cloud",
                            m_Overlays};
};

TEST_F(FolderCloud, ADownloadMergesEachTypeByItsRule) {
    // The awkward values test the file format: INT64_MAX does not fit a double exactly, and JSON
    // has no number for infinity. In the Highest and Lowest rows either side may win, so 9
    // uploaded against 5 gives 9 by Highest and 5 by Lowest.
    const struct {
        CloudPersistence persistence;
        CloudVariable::Value uploaded, local, expected;
    } cases[] = {
        {Latest, -5, 9, -5},
        {Latest, INT64_MAX, std::int64_t(0), INT64_MAX},
        {Latest, 0.1f, 0.0f, 0.1f},
        {Latest, std::numeric_limits<double>::infinity(), 0.0, std::numeric_limits<double>::infinity()},
        {Latest, false, true, false},
        {Latest, "한국어\n", "", "한국어\n"},
        {Highest, CloudDate{5}, CloudDate{9}, CloudDate{9}},
        {Highest, 9, 5, 9},
        {Lowest, 5.5, 9.0, 5.5},
        {Lowest, 9, 5, 5},
    };
    std::vector<std::shared_ptr<CloudVariable>> variables;
    for (const auto& each : cases) {
        variables.push_back(Track({std::to_string(variables.size()), each.persistence, each.uploaded, each.local}));
    }
    m_Cloud.Upload();
    // Changed after the upload, so the download has a differing local value to merge with.
    for (std::size_t i = 0; i < variables.size(); ++i) variables[i]->value = cases[i].local;
    // Tracked too late to be uploaded; a download must leave a variable it has no value for as it
    // was.
    const auto later = Track({"NotInTheBackup", Latest, 0, 23});

    ASSERT_TRUE(Completes(&CloudSave::Download));
    for (std::size_t i = 0; i < variables.size(); ++i) EXPECT_TRUE(variables[i]->value == cases[i].expected) << i;
    EXPECT_EQ(std::get<int>(later->value), 23);
}

TEST_F(FolderCloud, AMissingOrDamagedBackupChangesNothing) {
    const auto first = Track({"A", Latest, 1234, 0});
    const auto second = Track({"B", Latest, 5678, 0});
    EXPECT_FALSE(Completes(&CloudSave::Download));
    ASSERT_TRUE(Completes(&CloudSave::Upload));
    const std::string good = Backup();
    // Differs from the 1234 in the good backup and from the 2 in the last case, so a value applied
    // from any of them would show.
    first->value = 1;

    // Nesting this deep could exhaust the stack of a reader that recurses once for each level.
    const std::string nested = std::string(200000, '[') + std::string(200000, ']');
    const std::string deep = R"({"checksum": "", "values": {"A": {"type": "int", "value": "1", "x": )" + nested + "}}}";
    // The checksum vouches for the values alone, so only the file's shape refuses this one.
    const std::string deepBeside = std::string(good).replace(0, 1, R"({"notes": )" + nested + ',');
    // The third case turns 5678 into 6678, still valid JSON, which leaves the checksum to catch
    // it. The last is encoded properly but holds text for B, a number; A must not be taken from it
    // either, so a download applies all or nothing.
    for (const std::string& damaged :
         {std::string(), good.substr(0, good.size() / 2), std::string(good).replace(good.find("5678"), 1, "6"),
          std::string(R"({"values": {}})"), std::string("[]"), deep, deepBeside,
          *CloudFile::Encode({{"A", 2}, {"B", "text"}})}) {
        m_Folder.Write("cloud/backup.json", damaged);
        EXPECT_FALSE(Completes(&CloudSave::Download)) << damaged.substr(0, 200);
        EXPECT_EQ(std::get<int>(first->value), 1);
    }
}

// Sparse, so that only a read of the whole file would take long.
TEST_F(FolderCloud, AHugeBackupOrBoardIsRefusedWithoutReadingIt) {
    const auto point = Track({"Point", Latest, 5, 0});
    ASSERT_TRUE(Completes(&CloudSave::SignIn));
    for (const char* name : {"cloud/backup.json", "cloud/leaderboards.json"}) {
        // 8 GiB, set as a length without writing the bytes.
        std::filesystem::resize_file(m_Folder.Write(name, ""), std::uintmax_t{8} << 30);
    }
    const Testing::Deadline deadline;
    EXPECT_FALSE(Completes(&CloudSave::Download));
    EXPECT_EQ(std::get<int>(point->value), 5);
    m_Cloud.SubmitScore("Kills", 40);
    m_Cloud.OnPreferencesSaved();
    m_Cloud.ShowLeaderboard("Kills");
    // The refused file counts as an empty board, so the new score is still delivered and shown.
    EXPECT_EQ(m_Overlays->leaderboard, (std::vector<Overlays::Score>{{"Kills", 40}}));
}

TEST_F(FolderCloud, AFullDiskFailsTheUploadAndKeepsTheEarlierBackup) {
    const auto point = Track({"Point", Latest, 1, 0});
    ASSERT_TRUE(Completes(&CloudSave::Upload));
    const std::string earlier = Backup();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Files may grow to 20 bytes, less than a backup needs. The hard limit is kept, since an
    // ordinary process could not raise it again.
    const rlimit tight{20, limit.rlim_max};
    // Going over the limit raises this signal, which by default ends the process; once it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    point->value = 2;
    const bool uploaded = Completes(&CloudSave::Upload);
    // Restored before anything is checked, because the limit holds for the whole process,
    // including a file the test's output may go to.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(uploaded);
    EXPECT_EQ(Backup(), earlier);
}

// Others' keys stay in a backup, so a text of theirs can bring ours to any size.
TEST_F(FolderCloud, ABackupAtItsBoundReadsBackWholeAndOneByteMoreIsNeverWritten) {
    constexpr std::size_t Bound = 1 << 20;
    const auto point = Track({"Point", Latest, 1, 0});
    const auto plant = [this](std::size_t length) {
        m_Folder.Write("cloud/backup.json", *CloudFile::Encode({{"Point", 1}, {"Theirs", std::string(length, 'x')}}));
    };
    plant(0);
    ASSERT_TRUE(Completes(&CloudSave::Upload));
    // The upload of an empty text gave the size of everything else, and each x adds one byte. So
    // this length brings the file to exactly 1 << 20, or 1048576 bytes.
    plant(Bound - Backup().size());
    ASSERT_TRUE(Completes(&CloudSave::Upload));
    EXPECT_EQ(Backup().size(), Bound);
    point->value = 0;
    ASSERT_TRUE(Completes(&CloudSave::Download));
    EXPECT_EQ(std::get<int>(point->value), 1);

    // One digit more.
    const std::string atBound = Backup();
    point->value = 10;
    // The value 10 takes one character more than 1, so the file would have 1048577 bytes. The
    // upload fails and the earlier file stays.
    EXPECT_FALSE(Completes(&CloudSave::Upload));
    EXPECT_EQ(Backup(), atBound);
}

TEST_F(FolderCloud, ABoardKeepsTheBestScoreOfASignedInPlayerOnceTheAccountIsSaved) {
    // Sent while signed out, so it is dropped and not kept for later: the best shown below is 70.
    m_Cloud.SubmitScore("Kills", 999);
    ASSERT_TRUE(Completes(&CloudSave::SignIn));
    for (const int score : {40, 70, 50}) m_Cloud.SubmitScore("Kills", score);
    m_Cloud.SubmitScore("Stage", 2);
    m_Cloud.ShowLeaderboard("");
    // An empty list and not an absent one: the board is shown, but no score has been written yet.
    EXPECT_EQ(m_Overlays->leaderboard, std::vector<Overlays::Score>());

    m_Cloud.OnPreferencesSaved();
    m_Cloud.ShowLeaderboard("Kills");
    EXPECT_EQ(m_Overlays->leaderboard, (std::vector<Overlays::Score>{{"Kills", 70}}));
    // An empty name shows all boards.
    m_Cloud.ShowLeaderboard("");
    EXPECT_EQ(m_Overlays->leaderboard, (std::vector<Overlays::Score>{{"Kills", 70}, {"Stage", 2}}));
}

// A board is sent only at a new best, so a score that a failed write lost would be missing for good.
// A failed write is tried again once the next score comes, not at every frame's save.
TEST_F(FolderCloud, ScoresWaitThroughAFailedBoardWriteAndTheNextScoreDeliversThemOnce) {
    const std::string file = m_Folder.Path() + "/cloud/leaderboards.json";
    ASSERT_TRUE(Completes(&CloudSave::SignIn));
    m_Cloud.SubmitScore("Kills", 40);
    m_Cloud.SubmitScore("Stage", 3);
    // No file can be renamed over a folder.
    std::filesystem::create_directories(file + "/in the way");
    testing::internal::CaptureStderr();
    m_Cloud.OnPreferencesSaved();
    // Lower than the waiting 40, so it must not replace it, but as a new score it allows another
    // attempt, which fails as well.
    m_Cloud.SubmitScore("Kills", 30);
    m_Cloud.OnPreferencesSaved();
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::filesystem::is_directory(file));

    std::filesystem::remove_all(file);
    // The way is free now, but no score has come since the last failure, so nothing may be
    // written.
    m_Cloud.OnPreferencesSaved();
    EXPECT_FALSE(std::filesystem::exists(file)) << "tried again before a new score";
    // This 20 only sets off the write; what arrives is the best of those that waited, 40, along
    // with the other board's 3.
    m_Cloud.SubmitScore("Kills", 20);
    m_Cloud.OnPreferencesSaved();
    const CloudFile::Values delivered{{"Kills", std::int64_t(40)}, {"Stage", std::int64_t(3)}};
    EXPECT_EQ(CloudFile::Decode(ReadFile(file)), delivered);

    // What was written waits no more: a board that someone else wrote since stays as it is.
    const CloudFile::Values theirs{{"Kills", std::int64_t(1)}};
    m_Folder.Write("cloud/leaderboards.json", *CloudFile::Encode(theirs));
    m_Cloud.OnPreferencesSaved();
    EXPECT_EQ(CloudFile::Decode(ReadFile(file)), theirs);
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A board's name is cut on a character's first byte.
TEST_F(FolderCloud, ABoardsNameFromOutsideIsCutToItsBound) {
    // The bound is 128 bytes. In the mixed case k and 42 characters of three bytes make 127; the
    // next would end at byte 130, so it is dropped whole.
    const struct {
        std::string planted, shown;
    } cases[] = {
        {"Kills", "Kills"},
        {std::string(128, 'k'), std::string(128, 'k')},
        {std::string(129, 'k'), std::string(128, 'k')},
        {"k" + Repeated("한", 64), "k" + Repeated("한", 42)},
        {std::string(900'000, 'k'), std::string(128, 'k')},
    };
    ASSERT_TRUE(Completes(&CloudSave::SignIn));
    for (const auto& [planted, shown] : cases) {
        m_Folder.Write("cloud/leaderboards.json", *CloudFile::Encode({{planted, std::int64_t(5)}}));
        m_Cloud.ShowLeaderboard("");
        EXPECT_EQ(m_Overlays->leaderboard, (std::vector<Overlays::Score>{{shown, 5}})) << planted.size();
    }
}

// The file at its bounds: the most boards, each with the longest name. A board of ours takes the place of another's.
TEST_F(FolderCloud, ABoardFileFromOutsideIsKeptWithinItsBoundsAndOursStays) {
    // The text entry is no score and must not appear on the board or stop the others from being
    // read.
    CloudFile::Values planted{{"Kills", std::int64_t(10)}, {"Note", std::string(1000, 'x')}};
    for (int board = 0; board < 150; ++board) {
        // A name of 203 bytes, cut to its three digits and 125 letters. The digits keep the names
        // distinct after the cut and sort them before "Kills".
        planted[fmt::format("{:03}", board) + std::string(200, 'k')] = std::int64_t(board);
    }
    m_Folder.Write("cloud/leaderboards.json", *CloudFile::Encode(planted));
    ASSERT_TRUE(Completes(&CloudSave::SignIn));
    m_Cloud.ShowLeaderboard("");
    ASSERT_EQ(m_Overlays->leaderboard->size(), 100u);
    // Of the 150 planted boards the first 100 in order are shown, 000 to 099, which leaves no room
    // for "Kills" yet.
    EXPECT_EQ(m_Overlays->leaderboard->back(), (Overlays::Score{"099" + std::string(125, 'k'), 99}));

    m_Cloud.SubmitScore("Kills", 20);
    m_Cloud.SubmitScore("Stage", 2);
    m_Cloud.OnPreferencesSaved();
    // The file is read back and compared with the overlay, so the bounds have to hold for what is
    // written and not just for what is shown.
    const std::optional<CloudFile::Values> written =
        CloudFile::Decode(ReadFile(m_Folder.Path() + "/cloud/leaderboards.json"));
    ASSERT_TRUE(written);
    m_Cloud.ShowLeaderboard("");
    std::vector<Overlays::Score> shown;
    for (const auto& [id, best] : *written) shown.push_back({id, std::get<std::int64_t>(best)});
    EXPECT_EQ(m_Overlays->leaderboard, shown);
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), (Overlays::Score{"000" + std::string(125, 'k'), 0}));
    // Our two boards take the last places, so 98 of the others remain, 000 to 097.
    EXPECT_EQ(shown[97].boardId, "097" + std::string(125, 'k'));
    EXPECT_EQ(shown[98], (Overlays::Score{"Kills", 20}));
    EXPECT_EQ(shown[99], (Overlays::Score{"Stage", 2}));
}

TEST(AnalyticsFile, KeepsTheLatestEventsAsWholeLinesWithinItsLimit) {
    const Testing::TemporaryFolder folder;
    const std::string file = folder.Path() + "/events";
    FileAnalytics analytics(file, CallbackThread::Pace::Lockstep, 1000);
    // The text has a line break, a quote and a byte that is not valid UTF-8. Unless they are
    // escaped or replaced, an event would not stay one line that parses.
    for (int i = 0; i < 100; ++i) analytics.LogEvent("Step", {{{"Number", i}, {"Text", "a\n\"\xff"}}});

    EXPECT_LE(ReadFile(file).size(), 1000u);
    EXPECT_LE(ReadFile(file + ".old").size(), 1000u);
    std::vector<int> numbers;
    // The .old file holds the earlier events, so it has to come first for the numbers to run in
    // order.
    std::istringstream lines(ReadFile(file + ".old") + ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        numbers.push_back(nlohmann::json::parse(line).at("parameters").at("Number"));
    }
    ASSERT_GT(numbers.size(), 10u);
    // The last event is 99, so a run without gaps that starts at 85 must have 15 entries, and the
    // sum is 100. A lost or doubled event changes it.
    EXPECT_EQ(numbers.front() + numbers.size(), 100u);
}

TEST(AnalyticsFileThreads, TheCheckAnswersOnAWorkerAndFailsWithoutAPlaceToWrite) {
    const Testing::TemporaryFolder folder;
    FileAnalytics analytics(folder.Path() + "/later/events", CallbackThread::Pace::Background);
    const auto check = [&] {
        // A promise cannot be copied; sharing it lets the callback be copied and keeps the promise
        // alive until the worker has answered.
        const auto answer = std::make_shared<std::promise<int>>();
        std::future<int> status = answer->get_future();
        analytics.CheckDependencies([answer, caller = std::this_thread::get_id()](int result) {
            EXPECT_NE(std::this_thread::get_id(), caller);
            answer->set_value(result);
        });
        return status.get();
    };
    EXPECT_EQ(check(), FileAnalytics::CannotWrite);
    // Creates the missing folder. The same object must now succeed, so the check looks at the disk
    // again and does not remember its first answer.
    folder.Write("later/other", "");
    EXPECT_EQ(check(), Analytics::Available);
}

TEST(NetworkInterfaces, OnlyAConnectedInterfaceWithARealAddressCounts) {
    using enum Reachability;
    constexpr unsigned Connected = IFF_UP | IFF_RUNNING;
    // The list grows by one row at a time, and each row gives the verdict for itself and those
    // above. The first four do not count: loopback, not running, a link-local address, no address.
    // Then the carrier's interface counts, and the local network takes precedence over it.
    struct {
        std::string name;
        unsigned flags;
        const char* address;
        Reachability withThoseAbove;
        sockaddr_in socket{};
        ifaddrs entry{};
    } cases[] = {
        {"lo", Connected | IFF_LOOPBACK, "127.0.0.1", NotReachable},
        {"eth0", IFF_UP, "10.0.0.2", NotReachable},
        {"eth1", Connected, "169.254.3.4", NotReachable},
        {"tun0", Connected, nullptr, NotReachable},
        {"wwan0", Connected, "10.0.0.3", ViaCarrierDataNetwork},
        {"wlan0", Connected, "192.168.1.2", ViaLocalAreaNetwork},
    };
    ifaddrs* list = nullptr;
    // By reference, because the list points into these rows and has to stay valid from one round
    // to the next.
    for (auto& each : cases) {
        // Puts the row at the head, with the earlier rows behind it.
        each.entry.ifa_next = std::exchange(list, &each.entry);
        each.entry.ifa_name = each.name.data();
        each.entry.ifa_flags = each.flags;
        each.socket.sin_family = AF_INET;
        if (each.address && inet_pton(AF_INET, each.address, &each.socket.sin_addr)) {
            each.entry.ifa_addr = reinterpret_cast<sockaddr*>(&each.socket);
        }
        EXPECT_EQ(InterfaceNetwork::Judge(list), each.withThoseAbove) << each.name;
    }
}

}  // namespace
}  // namespace Platform
