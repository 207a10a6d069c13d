/*
 * Puts links, pipes, sockets, devices, huge files and leftover temporaries where the desktop
 * stores expect their own files, and checks what is read, replaced, refused or removed. Stores
 * gives preferences, cloud backup and leaderboards one Save and Load, so a table can run the same
 * steps on each. Victim is the target of planted links, and its bytes must stay as they were.
 * Where a wrong open or read could block or run on, the test holds a Deadline.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FolderCloudSave.h"
#include "platform/desktop/Overlays.h"
#include "platform/desktop/PreferenceFile.h"
#include "tests/support/Deadline.h"
#include "tests/support/Folders.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Testing::ReadFile;

// Someone else's file, which a link in the data folder points at.
class Victim {
public:
    // A valid preference file in its own right: a store that followed the link would load 3, which
    // differs from the numbers the tests save.
    static constexpr const char* Bytes = R"({"ints": {"Points": 3}})";

    Victim() : m_File(m_Folder.Write("victim", Bytes)) {}
    const std::string& File() const { return m_File; }

private:
    // Must stay above m_File, whose initializer writes into this folder.
    Testing::TemporaryFolder m_Folder;
    std::string m_File;
};

// The three stores that write a data folder, each saving and loading one number.
class Stores {
public:
    enum Store { Prefs, Backup, Board };

    // Signs in because scores sent while signed out are dropped. The automatic load is off, so a
    // download happens only when Load asks for one, and the events of starting are discarded.
    Stores() {
        m_Cloud.Start({.autoCloudLoad = false});
        m_Cloud.Track(m_Points);
        m_Cloud.SignIn();
        m_Cloud.TakeEvents();
    }

    std::string Path(const std::string& name) const { return m_Folder.Path() + '/' + name; }
    // The name has to be free before a link can be made there. Removing a link takes away the link
    // and leaves its target, and a missing name is no error.
    void PlantLink(const std::string& name, const std::string& target) const {
        fs::remove(Path(name));
        fs::create_symlink(target, Path(name));
    }
    void PlantPipe(const std::string& name) const {
        fs::remove(Path(name));
        ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0);
    }

    // For the board the result says nothing about the write, since no event reports it; a caller
    // has to Load to find out.
    bool Save(Store store, int points) {
        switch (store) {
            case Prefs: {
                // A new object for each save and load, so the number has to pass through the disk.
                PreferenceFile file(m_Folder.Path());
                file.SetInt("Points", points);
                return file.Save();
            }
            case Backup:
                m_Points->value = points;
                m_Cloud.Upload();
                // Relies on Upload having queued its event before it returns; back() on an empty
                // list would be undefined.
                return m_Cloud.TakeEvents().back().success;
            case Board:
                m_Cloud.SubmitScore("Kills", points);
                // Submitting only holds the score; the board is written once the preferences count
                // as saved.
                m_Cloud.OnPreferencesSaved();
                return true;
        }
        return false;
    }

    // 0 when nothing is saved, or nothing can be read.
    int Load(Store store) {
        switch (store) {
            case Prefs: return PreferenceFile(m_Folder.Path()).GetInt("Points");
            case Backup:
                // Cleared first, so that a failed download yields 0 and not the number left from
                // the last Save.
                m_Points->value = 0;
                m_Cloud.Download();
                m_Cloud.TakeEvents();
                return std::get<int>(m_Points->value);
            case Board:
                m_Cloud.ShowLeaderboard("Kills");
                return m_Overlays->leaderboard->empty() ? 0 : int(m_Overlays->leaderboard->front().best);
        }
        return 0;
    }

private:
    Testing::TemporaryFolder m_Folder;
    std::shared_ptr<Overlays> m_Overlays = std::make_shared<Overlays>();
    // Built from m_Folder and m_Overlays, which therefore have to be declared above it.
    FolderCloudSave m_Cloud{std::make_shared<DesktopFiles>("", m_Folder.Path()), m_Folder.Path() + "/cloud",
                            m_Overlays};
    // Latest makes a download take the stored number whatever the local one is; Highest would hide
    // a stale or wrong backup.
    std::shared_ptr<CloudVariable> m_Points =
        std::make_shared<CloudVariable>(CloudVariable{"Points", CloudPersistence::Latest, 0, 0});
};

// Covers both the final names and the fixed temporary names beside them. A write through a link at
// any of these would change the victim.
TEST(PlantedFiles, ASaveReplacesALinkAndNeverWritesThroughIt) {
    const Victim victim;
    const struct {
        const char* link;
        Stores::Store store;
    } cases[] = {
        {"prefs.json.tmp", Stores::Prefs},
        {"prefs.json.bak.tmp", Stores::Prefs},
        {"prefs.json", Stores::Prefs},
        {"prefs.json.bak", Stores::Prefs},
        {"cloud/backup.json.tmp", Stores::Backup},
        {"cloud/backup.json", Stores::Backup},
        {"cloud/leaderboards.json.tmp", Stores::Board},
        {"cloud/leaderboards.json", Stores::Board},
    };
    for (const auto& [link, store] : cases) {
        SCOPED_TRACE(link);
        Stores stores;
        // The first save makes the folders and files, so that the link takes the place of a file
        // that was really in use.
        ASSERT_TRUE(stores.Save(store, 1));
        stores.PlantLink(link, victim.File());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(stores.Save(store, 7));
        // Loading 7 shows that the new file stands at the store's own name; the victim would have
        // given 3.
        EXPECT_EQ(stores.Load(store), 7);
        // Ends the capture, which has to happen before the next case starts another. The text
        // itself is not checked here.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFile(victim.File()), Victim::Bytes);
        // A link at a temporary's old name may stay; it is never opened.
        if (!std::string_view(link).ends_with(".tmp")) {
            // The new file is moved over the name, so the link itself is gone and not merely
            // unused.
            EXPECT_FALSE(fs::is_symlink(stores.Path(link)));
        }
    }
}

TEST(PlantedFiles, APipeInAFilesPlaceFailsAtOnceAndTheNextSaveTakesItsPlace) {
    const struct {
        const char* pipe;
        Stores::Store store;
        int loaded;  // while the pipe is there
    } cases[] = {
        {"prefs.json", Stores::Prefs, 5},  // from the last good copy
        {"prefs.json.bak", Stores::Prefs, 5},
        {"cloud/backup.json", Stores::Backup, 0},
        {"cloud/leaderboards.json", Stores::Board, 0},
    };
    // The preferences still load 5 with either file replaced, so a single save has to leave two
    // good copies. The cloud files have no second copy and load as 0.
    for (const auto& [pipe, store, loaded] : cases) {
        SCOPED_TRACE(pipe);
        Stores stores;
        ASSERT_TRUE(stores.Save(store, 5));
        stores.PlantPipe(pipe);
        // Opening a pipe that has nobody at its other end can block without limit, so a plain open
        // would hang here instead of failing.
        const Testing::Deadline deadline;
        testing::internal::CaptureStderr();
        EXPECT_EQ(stores.Load(store), loaded);
        EXPECT_TRUE(stores.Save(store, 7));
        EXPECT_EQ(stores.Load(store), 7);
        testing::internal::GetCapturedStderr();
    }
}

// The link leads to readable preferences holding 3, yet 5 is loaded from the backup copy: being a
// link is enough to count as damage.
TEST(PlantedFiles, ADamagedPreferenceFileIsSetAsideWhenItIsALinkOrAPipe) {
    const Victim victim;
    Stores stores;
    ASSERT_TRUE(stores.Save(Stores::Prefs, 5));
    stores.PlantLink("prefs.json", victim.File());
    testing::internal::CaptureStderr();
    EXPECT_EQ(stores.Load(Stores::Prefs), 5);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("prefs.json is damaged, and was set aside"));
    // Setting aside renames the link itself, so it is still a link under the new name and its
    // target is not moved.
    EXPECT_TRUE(fs::is_symlink(stores.Path("prefs.json.damaged-1")));
    EXPECT_EQ(ReadFile(victim.File()), Victim::Bytes);
}

TEST(PlantedFiles, TheDiskReadsAndAppendsOnlyRegularFiles) {
    const Testing::TemporaryFolder folder;
    const Victim victim;
    const std::string link = folder.Path() + "/link", pipe = folder.Path() + "/pipe";
    const std::string socketFile = folder.Path() + "/socket";
    fs::create_symlink(victim.File(), link);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int socketNumber = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Copies at most one byte less than the array holds; the rest is already zero, so the path
    // stays terminated. Binding then creates the socket file.
    socketFile.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketNumber, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        std::string path;
        const char* refusal;
    } cases[] = {
        {link, "a link stands in its place"},
        {pipe, "it is not a regular file"},
        {socketFile, "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
    };
    // Besides the pipe, /dev/zero needs the limit: it opens at once but has no end, so reading it
    // whole would not return.
    const Testing::Deadline deadline;
    for (const auto& [path, refusal] : cases) {
        SCOPED_TRACE(path);
        // The plus turns each lambda into a plain function pointer, which gives the list one
        // element type. Reading and appending must refuse with the same words.
        for (const auto& call : {+[](const std::string& at) { Disk::Read(at, Disk::Links::Refuse); },
                                 +[](const std::string& at) { Disk::Append(at, "appended"); }}) {
            try {
                call(path);
                ADD_FAILURE() << "not refused";
            } catch (const Disk::NotAFile& error) {
                EXPECT_EQ(error.what(), "cannot open " + path + ": " + refusal);
                // A caller that tests the code alone must still see a failure, although no system
                // call need have failed for a link or a device.
                EXPECT_TRUE(error.code()) << "a refusal that reads as no error";
            }
        }
    }
    close(socketNumber);
    EXPECT_EQ(ReadFile(victim.File()), Victim::Bytes);
}

// What the player or the build names (settings, scenes, scripts, assets) may be a link, to a regular file all the
// same; what the data and cloud folders hold never is.
TEST(PlantedFiles, OnlyANamedFileIsReadThroughALinkAndOnlyToARegularFile) {
    const Testing::TemporaryFolder folder;
    const Victim victim;
    const DesktopFiles files(folder.Path(), folder.Path());
    const std::string pipe = folder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The second column is the content if the read succeeds and the end of the error message if it
    // throws, so one table serves both branches below.
    const struct {
        std::string target;
        const char* read;  // through a link that may be followed, or else why not
    } cases[] = {
        {victim.File(), Victim::Bytes},
        {pipe, "it is not a regular file"},
        {"/dev/zero", "it is not a regular file"},
        {folder.Path(), "Is a directory"},
        {folder.Path() + "/nowhere", "No such file or directory"},
    };
    const Testing::Deadline deadline;
    for (const auto& [target, read] : cases) {
        SCOPED_TRACE(target);
        const std::string link = folder.Path() + "/link";
        fs::remove(link);
        fs::create_symlink(target, link);
        try {
            EXPECT_EQ(Disk::Read(link, Disk::Links::Follow), read);
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.what(), "cannot open " + link + ": " + read);
        }
        // With links refused the target no longer matters: even the link to a good file and the
        // one to nowhere fail as not a file.
        EXPECT_THROW(Disk::Read(link, Disk::Links::Refuse), Disk::NotAFile);
        // DesktopFiles::Read follows links too, but turns the failures into an empty optional.
        EXPECT_EQ(files.Read(link).has_value(), target == victim.File());
        // The victim's 23 bytes are well under 100, so it is the link and not the size that is
        // refused.
        EXPECT_EQ(files.ReadAtMost(link, 100), std::nullopt);
    }
}

// A file from outside may be of any size. One over the limit gives nothing, and is not read: the case of 64 GB would
// take the rest of the test's time.
TEST(PlantedFiles, ABoundedReadGivesNothingForALargerFileAndReadsNoneOfIt) {
    const Testing::TemporaryFolder folder;
    const DesktopFiles files(folder.Path(), folder.Path());
    const std::string file = folder.Path() + "/picture";
    // The limit is inclusive: 10 bytes pass a limit of 10 and 11 do not. An empty file under a
    // limit of 0 is a successful read of nothing, which differs from no result.
    const struct {
        std::uintmax_t size;
        std::size_t most;
        bool read;
    } cases[] = {{0, 0, true},           {10, 10, true},          {11, 10, false},
                 {200000, 200000, true}, {200001, 200000, false}, {std::uintmax_t{1} << 36, 4 << 20, false}};
    const Testing::Deadline deadline;
    for (const auto& [size, most, read] : cases) {
        SCOPED_TRACE(size);
        folder.Write("picture", "");
        // Grows the file without writing its bytes, so even the size of 1 << 36 is set up at once.
        fs::resize_file(file, size);
        const std::optional<std::string> bytes = files.ReadAtMost(file, most);
        EXPECT_EQ(bytes.has_value(), read);
        EXPECT_EQ(bytes.value_or("").size(), read ? size : 0);
    }
    const Victim victim;
    fs::remove(file);
    // A missing file gives the same empty result as one that is too large or a link.
    EXPECT_FALSE(files.ReadAtMost(file, 100));
    fs::create_symlink(victim.File(), file);
    EXPECT_FALSE(files.ReadAtMost(file, 100));
}

TEST(PlantedFiles, AnAnalyticsFileThatIsAPipeIsNotWritableAndHoldsNoEvent) {
    const Testing::TemporaryFolder folder;
    const std::string file = folder.Path() + "/events";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // In lockstep the callback has run by the time CheckDependencies returns, so the status can be
    // checked without waiting.
    FileAnalytics analytics(file, CallbackThread::Pace::Lockstep);
    const Testing::Deadline deadline;
    // Starts as the opposite answer, so a callback that never came would fail the test.
    int status = Analytics::Available;
    analytics.CheckDependencies([&](int result) { status = result; });
    EXPECT_EQ(status, FileAnalytics::CannotWrite);
    // Has to return although nobody reads the pipe, and must not put a regular file in its place.
    analytics.LogEvent("Step", {});
    EXPECT_TRUE(fs::is_fifo(file));
}

// In a shared folder a young temporary may be a writer's at work; once it is old enough, a later write removes it.
TEST(PlantedFiles, TemporariesThatACrashLeftAreRemovedAndThoseOfAWriterAtWorkStay) {
    const Testing::TemporaryFolder folder;
    // Left out of the ageing below and still expected to go: the fixed name without a suffix is
    // removed whatever its age.
    const std::string old = folder.Write("prefs.json.tmp", "from an earlier version");
    const std::string abandoned = folder.Write("prefs.json.tmp-0123456789ab", "from a crash of an earlier build");
    const std::string crashed = folder.Write("prefs.json.tmp-Ab3dE9", "from a crash");
    const std::string working = folder.Write("prefs.json.tmp-ba9876543210", "being written");
    // Old enough and of the right form, but it belongs to prefs.json.bak, so writing prefs.json
    // must leave it alone.
    const std::string other = folder.Write("prefs.json.bak.tmp-Ab3dE9", "another file's");
    for (const std::string& file : {abandoned, crashed, other}) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    Disk::Replace(folder.Path() + "/prefs.json", "{}");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_FALSE(fs::exists(crashed));
    EXPECT_TRUE(fs::exists(working));
    EXPECT_TRUE(fs::exists(other));

    fs::last_write_time(working, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    Disk::Replace(folder.Path() + "/prefs.json", "{}");
    EXPECT_FALSE(fs::exists(working));
    // The exact list also shows that the two writes left no temporary of their own. The substr
    // strips the folder and the slash after it.
    EXPECT_THAT(DesktopFiles("", folder.Path()).List(folder.Path()),
                testing::ElementsAre("prefs.json", other.substr(folder.Path().size() + 1)));
}

// A backup or a board may not be written again for long, so each start removes what a kill in the middle of their
// writes left, once it is a minute old. The folder may be shared: nothing else goes, and no link, whatever it is named.
TEST(PlantedFiles, EachStartRemovesTheCloudsAbandonedTemporariesAndNothingElse) {
    const Testing::TemporaryFolder folder;
    const Victim victim;
    const auto files = std::make_shared<DesktopFiles>("", folder.Path());
    // Signing in and loading are both off, which leaves the start itself as the only thing that
    // can remove files.
    const auto start = [&] {
        FolderCloudSave cloud(files, folder.Path() + "/cloud", std::make_shared<Overlays>());
        cloud.Start({.autoSignIn = false, .autoCloudLoad = false});
        cloud.TakeEvents();
    };
    // Sets the time of a link itself and not of its target, which last_write_time would follow.
    // Without this the planted link would be too young to prove anything.
    const auto age = [&](const std::string& name, std::chrono::seconds by) {
        const timespec then{.tv_sec = std::time(nullptr) - by.count(), .tv_nsec = 0};
        const timespec times[] = {then, then};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder.Path() + "/cloud/" + name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    // Two forms of suffix are recognized: six letters or digits, and twelve lowercase hexadecimal
    // digits.
    const char* abandoned[] = {"backup.json.tmp-Ab3dE9", "leaderboards.json.tmp-Zz09yY",
                               "leaderboards.json.tmp-0123456789ab"};
    // Near misses, all old enough to go: a suffix too short, with a wrong character, in capitals
    // or absent, and names that belong to no file of the cloud save.
    const char* theirs[] = {"backup.json.tmp-Ab3dE", "backup.json.tmp-Ab3dE!", "backup.json.bak.tmp-Ab3dE9",
                            "notes.json.tmp-Ab3dE9", "backup.json.tmp",        "leaderboards.json.tmp-0123456789AB",
                            "prefs.json.tmp-Ab3dE9", "xbackup.json.tmp-Ab3dE9"};
    for (const char* name : abandoned) folder.Write(std::string("cloud/") + name, "left by a kill");
    for (const char* name : theirs) folder.Write(std::string("cloud/") + name, "someone's");
    const std::string young = folder.Write("cloud/backup.json.tmp-Wr1t3r", "being written");
    fs::create_symlink(victim.File(), folder.Path() + "/cloud/leaderboards.json.tmp-L1nk00");
    // This link and the folder below have names that match and will be old, so their kind alone
    // must save them. The folder is empty, so a plain remove would succeed on it.
    fs::create_directory(folder.Path() + "/cloud/backup.json.tmp-F0lder");
    for (const char* name : abandoned) age(name, std::chrono::minutes(10));
    for (const char* name : theirs) age(name, std::chrono::minutes(10));
    age("leaderboards.json.tmp-L1nk00", std::chrono::minutes(10));
    age("backup.json.tmp-F0lder", std::chrono::minutes(10));
    age("backup.json.tmp-Wr1t3r", std::chrono::seconds(5));
    // The target is old as well, so the link would not be spared even by a check that looked at
    // the target's age.
    fs::last_write_time(victim.File(), fs::file_time_type::clock::now() - std::chrono::minutes(10));

    const auto expectTheirsKept = [&] {
        for (const char* name : theirs) EXPECT_TRUE(fs::exists(folder.Path() + "/cloud/" + name)) << name;
        EXPECT_TRUE(fs::is_symlink(folder.Path() + "/cloud/leaderboards.json.tmp-L1nk00"));
        EXPECT_TRUE(fs::is_directory(folder.Path() + "/cloud/backup.json.tmp-F0lder"));
        EXPECT_EQ(ReadFile(victim.File()), Victim::Bytes);
    };

    start();
    for (const char* name : abandoned) EXPECT_FALSE(fs::exists(folder.Path() + "/cloud/" + name)) << name;
    // Five seconds old, so it may still be in use; its name has the same form as one that was just
    // removed.
    EXPECT_TRUE(fs::exists(young));
    expectTheirsKept();

    // The writer's temporary is abandoned by the next start.
    age("backup.json.tmp-Wr1t3r", std::chrono::minutes(2));
    start();
    EXPECT_FALSE(fs::exists(young));
    expectTheirsKept();
}

}  // namespace
}  // namespace Platform
