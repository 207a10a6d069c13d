#include "tests/support/state/StaticState.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Screen.h"
#include "platform/desktop/Notice.h"

// Each test binary has this file of its own, so that the listener is there whatever else the binary uses.
namespace Testing {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Tests without a fixture of ours start clean too.
class StartsClean final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetStaticState(); }
};

const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StartsClean);
    return true;
}();

// The engine puts the rest of its state back itself as an application ends. A notice that no game took would
// otherwise reach the next test.
const bool restored = RestoreBetweenTests(Engine::Screen::TargetFrameRate, Engine::Screen::VSyncCount);
const bool noticed = ResetBetweenTests([] { Platform::TakeNotices(); });

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

// A test may change the environment for the programs that it starts, or the time zone; the next finds it as it was.
const bool environment = ResetBetweenTests([initial = Environment()] {
    if (Environment() == initial) return;
    clearenv();
    for (const auto& [name, value] : initial) setenv(name.c_str(), value.c_str(), 1);
    tzset();
});

}  // namespace

bool ResetBetweenTests(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResetStaticState() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace Testing
