/*
 * Checks the game clock: pausing and time scale, reading the replies of two time services,
 * fetching from them with retries, focused time, and the network status sampled beside it. The
 * Clock fixture sets the addresses, restarts, loads a TimeManager and moves time by frames of a
 * chosen length. Where real sockets matter, a loopback server answers while frames of no length
 * pass; where only the waits matter, an in-memory service answers at once and notes the real time
 * of each request.
 */
#include <thread>

#include "engine/scene/Time.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/prefs/EncryptPrefs.h"
#include "framework/services/time/TimeManager.h"
#include "framework/services/time/TimeSources.h"
#include "platform/Http.h"
#include "platform/desktop/HeadlessWindow.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/LoopbackServer.h"

namespace Zentri {
namespace {

using Engine::Time;
using Kind = Platform::Event::Kind;
using testing::ElementsAre;
using Testing::LoopbackServer;

constexpr char FirstPath[] = "/api/json/utc/now";
constexpr char SecondPath[] = "/macros/echo";
// Counts steps of 100 ns since 1601: 978350400 seconds past the Unix epoch, which is noon on 1
// January 2001. The extra member shows that unknown ones are passed over.
constexpr char Noon2001[] = R"({"currentFileTime": 126228240000000000, "other": [1]})";
// Minutes and smaller fields are left out, which a reply may do.
constexpr char Noon2002[] = R"({"year": 2002, "month": 3, "day": 4, "hours": 12})";

class Clock : public Testing::ServiceTest {
protected:
    TimeManager& Start(const std::string& first, const std::string& second) {
        // Only the second setting goes through ChangeSetting, so that one restart applies both.
        // The restart ends the earlier scene, so m_Clock is looked up anew and references from an
        // earlier Start must not be used.
        m_Settings.Set("timeUrlFirst", first);
        ChangeSetting("timeUrlSecond", second);
        m_Clock = Load("- {name: Clock, TimeManager: {}}").GetComponent<TimeManager>();
        RunFrames();
        return *m_Clock;
    }

    // These addresses have no path, so each source asks at its own, FirstPath or SecondPath. An
    // address that has a path, such as /time in a later test, is requested as it stands.
    TimeManager& Start() { return Start(m_Server.Url(""), m_Server.Url("")); }

    // Game time stands still while the real network answers.
    void FinishFetch() {
        // The loop lasts as long as the fetch does, so a stalled address must be given its reply
        // before this is called.
        while (m_Clock->isFetching()) {
            std::this_thread::yield();
            Pass(0);
        }
    }

    void Pass(double seconds) { m_Application->Frame(seconds, Engine::Application::Drawing::Off); }
    // An hour is a wide margin, but the prepared replies lie years in the past, so it is enough to
    // tell the two apart.
    static bool FollowsTheDevice() { return std::abs((TimeManager::Now() - DateTime::UtcNow()).TotalHours()) < 1; }

    std::vector<double> RetryGaps(const std::string& fetchInterval, double failing, double after);

    LoopbackServer m_Server;
    TimeManager* m_Clock = nullptr;
};

TEST_F(Clock, PausesNestAndTheScaleIsTheProductOfItsFactors) {
    std::string events;
    TimeManager::onPauseGame.Add([&] { events += 'p'; });
    TimeManager::onResumeGame.Add([&] { events += 'r'; });
    TimeManager::PauseHandler token;
    Engine::SceneObject& window = Load("- {name: Window, active: false}");
    // The steps build on one another and must stay in order. Base 2 times scale 1.5 gives 3, and a
    // pause brings in a factor of 0. The token and the window each hold one pause however often
    // they ask, so the game stays paused after both calls to Resume on the token and goes on only
    // when the window closes.
    const struct {
        std::function<void()> act;
        float scale;
        const char* events;
    } steps[] = {
        {[] { TimeManager::SetTimeBaseScale(2); }, 2, ""},
        {[] { TimeManager::SetTimeScale(1.5f); }, 3, ""},
        {[] { TimeManager::ResumeGame(); }, 3, ""},
        {[&] { token.Pause(); }, 0, "p"},
        {[&] { token.Pause(); }, 0, ""},
        {[&] { SceneObjectExtensions::SetActiveWithPause(&window, true); }, 0, ""},
        {[&] { SceneObjectExtensions::SetActiveWithPause(&window, true); }, 0, ""},
        {[&] { token.Resume(); }, 0, ""},
        {[&] { token.Resume(); }, 0, ""},
        {[&] { SceneObjectExtensions::SetActiveWithPause(&window, false); }, 3, "r"},
        {[] { TimeManager::PauseGame(true); }, 0, ""},
        {[] { TimeManager::SetTimeBaseScale(1); }, 1.5f, ""},
        {[] { TimeManager::TimeStop(true); }, 0, ""},
        {[] { TimeManager::TimeStop(false); }, 0, ""},
        {[] { TimeManager::TimeStop(true); }, 0, ""},
        {[] { TimeManager::ResumeGame(); }, 0, "r"},
        {[] { TimeManager::TimeStop(false); }, 1.5f, ""},
    };
    // The later steps show that PauseGame(true) pauses without the pause event and that TimeStop
    // is a factor of its own without events. ResumeGame therefore reports 'r' while the scale is
    // still 0, and ending the stop then gives 1 times 1.5.
    for (const auto& step : steps) {
        // The row number comes from the address of the element, so the loop variable must remain a
        // reference.
        SCOPED_TRACE(&step - steps);
        step.act();
        EXPECT_EQ(Time::Scale(), step.scale);
        EXPECT_EQ(std::exchange(events, {}), step.events);
    }
}

TEST(TimeReplies, OnlyAReplyWithATimeCountsAndItStaysInRange) {
    // The last two have the right members but no usable date: 30 February, and a year of 2^32 +
    // 2030, which would pass for 2030 if it were cut to 32 bits.
    for (const char* reply : {"", "<html>", "[1]", "7", "{}", R"({"error": "busy"})", R"({"currentFileTime": "1"})",
                              R"({"currentFileTime": null})", R"({"year": 2030, "month": 2, "day": 30})",
                              R"({"year": 4294969326, "month": 1, "day": 1})"}) {
        EXPECT_FALSE(TimeVarnholt::Parse(reply)) << reply;
        EXPECT_FALSE(TimePellarin::Parse(reply)) << reply;
    }
    // One step past the epoch must survive exactly. A number below the range gives the first date
    // and one above it the last, even beyond 64 bits, instead of wrapping round or being refused.
    const std::pair<std::string, DateTime> fileTimes[] = {
        {"116444736000000001", DateTime::UnixEpoch + TimeSpan(1)},
        {"-1", DateTime::MinValue},
        {"9223372036854775807", DateTime::MaxValue},
        {"18446744073709551615", DateTime::MaxValue},
        {"1e300", DateTime::MaxValue},
    };
    for (const auto& [number, time] : fileTimes) {
        EXPECT_EQ(TimeVarnholt::Parse("{\"currentFileTime\": " + number + "}").value().UtcNow(), time) << number;
    }
    // Every field has a different number, so two that were swapped would show.
    const char* full = R"({"year": 2030, "month": 2, "day": 3, "hours": 4, "minutes": 5, "seconds": 6, "millis": 7})";
    EXPECT_EQ(TimePellarin::Parse(full).value().UtcNow(), DateTime::FromFields(2030, 2, 3, 4, 5, 6, 7));
}

// A service may add members of its own, to a few levels; a reply nested deeper holds no time, whatever it holds beside.
TEST(TimeReplies, AReplyNestedTooDeepHoldsNoTime) {
    // The levels are counted inside the reply's own object, so 7 make 8 in all and are accepted,
    // while one more is too deep. At 70000, a reader that recursed without a limit could run out
    // of stack.
    const struct {
        int levels;
        bool holds;
    } cases[] = {{0, true}, {7, true}, {8, false}, {70000, false}};
    for (const auto& each : cases) {
        // The reply holds both kinds of time, so one text serves both parsers. The innermost value
        // is a string with a bracket in it, which must not be taken for the end of a level.
        const std::string reply = R"({"currentFileTime": 116444736000000001, "year": 2030, "month": 2, "day": 3, )"
                                  R"("server": )" +
                                  std::string(each.levels, '[') + "\"]\"" + std::string(each.levels, ']') + "}";
        EXPECT_EQ(TimeVarnholt::Parse(reply).has_value(), each.holds) << each.levels;
        EXPECT_EQ(TimePellarin::Parse(reply).has_value(), each.holds) << each.levels;
    }
}

TEST_F(Clock, WithoutAddressesTheDeviceServesAndNothingIsRequested) {
    struct NoHttp final : Platform::Http {
        std::unique_ptr<Platform::HttpRequest> Get(const std::string&, const Platform::HttpLimits&) override {
            // Any request at all ends the test with an exception.
            throw std::logic_error("a request was made");
        }
        bool IsAnyRequestInFlight() override { return false; }
    };
    Engine::Device().http = std::make_shared<NoHttp>();
    Load("- {name: Clock, TimeManager: {}}");
    RunSeconds(1);
    // With nothing to ask, the fetch counts as finished at once, but the time stays expired and
    // unsynced.
    EXPECT_TRUE(TimeManager::isFetchedFinished() && TimeManager::isExpiredServerTime() && FollowsTheDevice());
    EXPECT_FALSE(TimeManager::isSyncedServerTime());
}

TEST_F(Clock, EachRefreshTriesTheSourcesInTurnAndThenTheDevice) {
    // Both settings go in before Start, whose restart applies them; they come back in the query of
    // the second source.
    m_Settings.Set("timeContentKey", "token");
    m_Settings.Set("timeLib", "id");
    // The status is 500, but the body holds a time, and that is what counts.
    m_Server.Reply(FirstPath, Noon2001, 500);
    m_Server.Reply(SecondPath, Noon2002);
    Start();
    FinishFetch();
    // The refresh is due after 600 seconds: at 599 there has been one request in all, since the
    // second source is not asked when the first has answered, and the 2 seconds below go past the
    // limit.
    Pass(599);
    EXPECT_EQ(TimeManager::Now().ToString("yyyy-MM-dd HH"), "2001-01-01 12");
    EXPECT_EQ(m_Server.RequestCount(FirstPath) + m_Server.RequestCount(SecondPath), 1);
    EXPECT_FALSE(TimeManager::isExpiredServerTime() || m_Clock->isFetching());

    // A body without a time sends the fetch on to the second source.
    m_Server.Reply(FirstPath, R"({"error": "busy"})", 503);
    Pass(2);
    FinishFetch();
    EXPECT_EQ(TimeManager::Now().ToString("yyyy-MM-dd HH"), "2002-03-04 12");
    EXPECT_EQ(m_Server.LastTarget(), "/macros/echo?user_content_key=token&lib=id");

    // Now neither source gives a time, so the clock goes back to the device and, a few frames
    // later, is fetching again.
    m_Server.Reply(SecondPath, "\xff\xfe garbage");
    Pass(601);
    FinishFetch();
    EXPECT_TRUE(FollowsTheDevice());
    EXPECT_FALSE(TimeManager::isSyncedServerTime());
    RunFrames();
    EXPECT_TRUE(TimeManager::isExpiredServerTime() && m_Clock->isFetching());
}

TEST_F(Clock, ARefusedConnectionAndAStallHoldNothingUp) {
    m_Server.Stall("/time");
    Start(LoopbackServer::DeadUrl(), m_Server.Url("/time"));
    while (m_Clock->isFetching() && m_Server.RequestCount("/time") == 0) Pass(0);
    // A fetch is already under way, so this must not start another; the request count at the end
    // is still 1.
    m_Clock->FetchServerTime();
    RunSeconds(1);
    EXPECT_TRUE(FollowsTheDevice());
    EXPECT_FALSE(TimeManager::isFetchedFinished());

    // The reply releases the request that was held, and the same fetch goes on to succeed.
    m_Server.Reply("/time", Noon2002);
    FinishFetch();
    EXPECT_EQ(TimeManager::Now().Year(), 2002);
    EXPECT_EQ(m_Server.RequestCount("/time"), 1);
}

// Answers every request at once: with a time while `successes` last, and then with an error status.
struct InstantHttp final : Platform::Http {
    struct Answered final : Platform::HttpRequest {
        explicit Answered(Platform::HttpResponse response) : response(std::move(response)) {}
        bool IsDone() override { return true; }
        const Platform::HttpResponse& Response() const override { return response; }
        Platform::HttpResponse response;
    };

    std::unique_ptr<Platform::HttpRequest> Get(const std::string& url, const Platform::HttpLimits&) override {
        using enum Platform::HttpResponse::Result;
        // Requests that are about to fail are noted as well, since the gaps are measured between
        // all of them.
        requests.emplace_back(url, Time::PreciseRealNow());
        const bool succeeds = successes > 0;
        if (succeeds) --successes;
        // The error has no body. With a time in it, it would count as an answer in spite of its
        // status.
        return std::make_unique<Answered>(succeeds ? Platform::HttpResponse{.result = Success, .body = Noon2001}
                                                   : Platform::HttpResponse{.result = HttpError, .status = 500});
    }
    bool IsAnyRequestInFlight() override { return false; }

    int successes = 0;
    std::vector<std::pair<std::string, double>> requests;  // address and real time
};

// Real seconds between the starts of two fetches, to a tenth (one frame reads as 0), while the service fails for
// `failing` seconds and then answers once, and for `after` seconds more.
std::vector<double> Clock::RetryGaps(const std::string& fetchInterval, double failing, double after) {
    m_Settings.Set("timeUrlFirst", "http://first.test");
    ChangeSetting("timeUrlSecond", "https://second.test/macros/echo");
    const auto http = std::make_shared<InstantHttp>();
    // The service is put in after the settings, because their restart would undo the replacement.
    Engine::Device().http = http;
    Load("- {name: Clock, TimeManager: {fetchInterval: " + fetchInterval + "}}");
    // Game time stands still, so retries that waited on it would not come.
    TimeManager::SetTimeBaseScale(0);
    RunSeconds(failing);
    // The next fetch takes this one success at its first source and does not ask the second.
    http->successes = 1;
    RunSeconds(after);

    std::vector<double> gaps;
    double previous = -1;
    for (const auto& [url, time] : http->requests) {
        // The first source is asked at the start of each fetch, so its requests alone mark the
        // starts.
        if (!url.starts_with("http://first.test")) continue;
        if (previous >= 0) gaps.push_back(std::round((time - previous) * 10) / 10);
        previous = time;
    }
    // Every fetch asked both sources, but for the one that the first source answered.
    EXPECT_EQ(http->requests.size(), 2 * (gaps.size() + 1) - 1);
    return gaps;
}

// The success is asked again once the interval has passed, and its failure starts the waits afresh.
TEST_F(Clock, AFailingServiceIsAskedAgainAtOnceAndThenEverMoreRarelyInRealTime) {
    // The failed fetches start at about 0, 0, 1, 3, 7, 15, 31 and 51 s, the waits doubling until
    // the interval of 20 caps them. The one at 71 s succeeds, the refresh at 91 s fails, and the
    // waits begin again at 0. The third 20 is thus a refresh and not a retry.
    EXPECT_THAT(RetryGaps("20", 60, 60), ElementsAre(0, 1, 2, 4, 8, 16, 20, 20, 20, 0, 1, 2, 4, 8));
    EXPECT_FALSE(TimeManager::isSyncedServerTime());
}

// A network that comes back is in use within a minute, however long the interval between refreshes.
TEST_F(Clock, AnUnsyncedClockWaitsNoMoreThanAMinuteForItsNextFetch) {
    // After 32 the wait would double to 64 but is held at 60. Failures run until 243 s, and the
    // fetch at 303 s succeeds within the 10 seconds that follow the first 300.
    EXPECT_THAT(RetryGaps("600", 300, 10), ElementsAre(0, 1, 2, 4, 8, 16, 32, 60, 60, 60, 60));
    EXPECT_TRUE(TimeManager::isSyncedServerTime());
}

TEST_F(Clock, AnErrorStatusAndARedirectLoopAreFailuresThatWaitTheirTurn) {
    m_Server.Reply("/busy", "busy", 500);
    // The address redirects to itself, so the fetch ends only because the number of redirects is
    // limited.
    m_Server.Redirect("/loop", m_Server.Url("/loop"));
    Start(m_Server.Url("/busy"), m_Server.Url("/loop"));
    TimeManager::SetTimeBaseScale(0);
    // The network answers between two frames, so that only the waits take time.
    for (const double end = Time::PreciseRealNow() + 10; Time::PreciseRealNow() < end;) {
        FinishFetch();
        Pass(FrameLength);
    }
    FinishFetch();
    // At the start, a frame later, and 1, 3 and 7 s after it.
    EXPECT_EQ(m_Server.RequestCount("/busy"), 5);
    EXPECT_GE(m_Server.RequestCount("/loop"), 5);
    // Each of the five fetches may follow the loop for at most ten requests.
    EXPECT_LE(m_Server.RequestCount("/loop"), 5 * 10);
    EXPECT_FALSE(TimeManager::isSyncedServerTime());
    EXPECT_TRUE(FollowsTheDevice());
}

TEST_F(Clock, OnlyAnAbsenceBeyondTheLimitTimesOutAndNoAbsenceIsFocusedTime) {
    int timeOuts = 0;
    TimeManager::onTimeOut.Add([&] { ++timeOuts; });
    // Without addresses no fetch can move the clock during the absences.
    Start("", "");
    const float before = TimeManager::focusedTime();
    const auto leave = [&](Kind away, Kind back, double seconds) {
        m_Window->Post({.kind = away});
        Pass(0);
        // Leaving by Pause pauses the game, while merely losing the focus does not.
        EXPECT_EQ(TimeManager::isGamePaused(), away == Kind::Pause);
        Pass(seconds);
        Post(back);
    };
    // The limit is 600 seconds: 599 passes unnoticed, while 601 times out, even for an absence
    // that was only a loss of focus.
    leave(Kind::Pause, Kind::Resume, 599);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_EQ(Time::Scale(), 1);
    leave(Kind::Blur, Kind::Focus, 601);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(TimeManager::focusedTime(), before);

    // When this callback returns false, coming back does not resume the game.
    TimeManager::onCheckResume = [] { return false; };
    leave(Kind::Pause, Kind::Resume, 1);
    EXPECT_TRUE(TimeManager::isGamePaused());
}

TEST_F(Clock, TodaysFocusedTimeSurvivesARestartAndEndsWithTheLocalDay) {
    // In this notation the sign is reversed: KST-9 is nine hours ahead of UTC, so the server's
    // noon is 21:00 local time. tzset makes the process take up the change.
    setenv("TZ", "KST-9", 1);
    tzset();
    int days = 0;
    TimeManager::onLocalDayPassed.Add([&] { ++days; });
    m_Server.Reply(FirstPath, Noon2001);
    EncryptPrefs::SetFloat("PREFS_FOCUSED_TIME_TODAY", 100);
    // Saved at 08:00 local time on the day that the server will report, so the 100 seconds still
    // count as today's.
    EncryptPrefs::SetLong("PREFS_FOCUSED_TIME_SAVED_TIME", DateTime::FromFields(2001, 1, 1, 8)->Ticks());
    Start();
    FinishFetch();
    // Whole seconds are cut, not rounded, so 59.9 gives 59, while today's total keeps the
    // fraction: 100 + 59.9 = 159.9.
    Pass(59.9);
    EXPECT_EQ(TimeManager::LocalNow().Hour(), 21);
    EXPECT_EQ(TimeManager::focusedSeconds.Value(), 59);
    EXPECT_EQ(days, 0);

    // The restart saves the total together with the local time, and the clock has it again
    // afterwards.
    Restart();
    EXPECT_NEAR(EncryptPrefs::GetFloat("PREFS_FOCUSED_TIME_TODAY"), 159.9, 0.1);
    EXPECT_NEAR(TimeManager::focusedTimeToday(), 159.9, 0.1);
    EXPECT_EQ(DateTime(EncryptPrefs::GetLong("PREFS_FOCUSED_TIME_SAVED_TIME")).Hour(), 21);

    Start();
    FinishFetch();
    RunFrames();
    // Only day changes from here on are to count, not any from the start.
    days = 0;
    // Four hours on from noon is 16:00 UTC but 01:00 on the next local day, so one day passes and
    // today's total returns to zero.
    m_Clock->SetServerTime(TimeManager::Now().AddHours(4));
    RunFrames();
    EXPECT_EQ(days, 1);
    EXPECT_EQ(TimeManager::focusedTimeToday(), 0);
    EXPECT_TRUE(TimeManager::isExpiredServerTime());
}

TEST_F(Clock, ReachabilityIsSampledWhileTheGameIsPaused) {
    using enum Platform::Reachability;
    std::vector<Platform::Reachability> heard;
    // With false the observer is not called at once, so the first entry comes from loading the
    // component.
    NetworkStatus::currentStatus.AddObserver([&](auto status) { heard.push_back(status); }, false);
    // The replacement has to be in place before the load, which already takes the first sample.
    Testing::FakeNetwork& network = UseFakeNetwork();
    Load("- {name: Network, NetworkStatus: {}}");
    EXPECT_THAT(heard, ElementsAre(ViaLocalAreaNetwork));

    TimeManager::PauseGame(false);
    RunFrames();
    network.reachability = NotReachable;
    // Sampling runs on while game time is stopped. The next sample is not yet due after 0.4
    // seconds but comes within the 2 that follow, and unchanged samples are not announced.
    RunSeconds(0.4);
    EXPECT_EQ(heard.size(), 1u);
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre(ViaLocalAreaNetwork, NotReachable));
}

}  // namespace
}  // namespace Zentri
