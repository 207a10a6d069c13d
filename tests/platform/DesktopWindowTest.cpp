/*
 * Runs a real desktop window on a virtual display and feeds it pointer, key and window commands
 * from outside, then reads what the window reports. Await hands out events in order and keeps the
 * rest for the next call, so the tests also check sequence.
 */
#include "platform/desktop/DesktopWindow.h"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <thread>

#include "platform/desktop/Signals.h"
#include "tests/support/VirtualDisplay.h"

namespace Platform {
namespace {

using Kind = Event::Kind;

struct RealWindow : testing::Test {
    // Skips events of other kinds, and gives up when none comes at all.
    Event Await(Kind kind) {
        // 6000 tries with 10 ms between them give up after about a minute. Events behind the one
        // returned stay queued; those before it are dropped, and a dropped text counts as a
        // failure.
        for (int tries = 0; tries < 6000; ++tries) {
            for (const Event& event : window.TakeEvents()) events.push_back(event);
            while (!events.empty()) {
                const Event event = events.front();
                events.pop_front();
                if (event.kind == kind) return event;
                if (event.kind == Kind::Text) ADD_FAILURE() << "Unwanted text: " << event.text;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error("no event of kind " + std::to_string(static_cast<int>(kind)));
    }

    // The order matters: the window needs the display to exist, and the id can be awaited only
    // once the window does.
    Testing::VirtualDisplay display;
    DesktopWindow window{"Test", std::nullopt};
    std::string id = display.AwaitWindow("Test");
    std::deque<Event> events;
};

TEST_F(RealWindow, FitsTheDesktopAndMeasuresThePointerFromItsLowerLeftAtAnySize) {
    EXPECT_THAT(window.Height(), testing::AllOf(testing::Gt(800), testing::Lt(1024)));
    EXPECT_NEAR(window.Width(), window.Height() * 9 / 16, 1);

    display.Do("windowsize --sync " + id + " 300 400");
    // The right click at x 50 must not be reported, so the first press seen is the left one at x
    // 10. With the origin at the lower left, y is 400 - 20 = 380.
    display.Do("mousemove --window " + id + " 50 20 click 3 mousemove --window " + id + " 10 20 click 1");
    const Event press = Await(Kind::PointerDown);
    EXPECT_EQ(window.Width(), 300);
    EXPECT_EQ(window.Height(), 400);
    EXPECT_NEAR(press.x, 10, 1);
    EXPECT_NEAR(press.y, 380, 1);
    EXPECT_EQ(Await(Kind::PointerUp).x, press.x);
}

TEST_F(RealWindow, GivesKeysAndGivesTextOnlyWhenAsked) {
    // The letter may give neither a key event nor, before text is asked for, any text.
    display.Do("windowfocus --sync " + id + " key a Escape");
    EXPECT_EQ(Await(Kind::KeyDown).key, Key::Escape);
    window.SetTextInput(true);
    display.Do("key b");
    EXPECT_EQ(Await(Kind::Text).text, "b");
}

TEST_F(RealWindow, HidingLetsGoOfThePointerAndPausesAndASignalQuitsEvenThen) {
    display.Do("mousemove --window " + id + " 10 20 mousedown 1");
    Await(Kind::PointerDown);
    display.Do("windowunmap --sync " + id);
    // The button is still down, so its release must be reported before the pause.
    Await(Kind::PointerUp);
    Await(Kind::Pause);
    display.Do("windowmap --sync " + id);
    Await(Kind::Resume);

    // Without the handler the signal would end the test process.
    CatchSignals();
    std::raise(SIGINT);
    window.WaitForEvents();
    Await(Kind::Quit);
}

}  // namespace
}  // namespace Platform
