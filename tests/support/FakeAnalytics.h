#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/Application.h"
#include "platform/Analytics.h"

namespace Testing {

// Notes the events, and answers the dependency check when the test says so.
struct FakeAnalytics final : Platform::Analytics {
    std::vector<std::string> events;
    std::vector<Parameter> lastParameters;
    std::vector<std::function<void(int)>> checks;

    // It serves until the application ends.
    static FakeAnalytics& Install() {
        const auto fake = std::make_shared<FakeAnalytics>();
        Engine::Device().analytics = fake;
        return *fake;
    }

    // Throws when nothing asked, as a service already found ready does not.
    void AnswerLastCheck(int status) const {
        if (checks.empty()) throw std::logic_error("the dependency check was not asked for");
        std::thread(checks.back(), status).join();
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    void CheckDependencies(std::function<void(int)> done) override { checks.push_back(std::move(done)); }

    void LogEvent(const std::string& name, std::span<const Parameter> parameters) override {
        events.push_back(name);
        lastParameters.assign(parameters.begin(), parameters.end());
    }
};

}  // namespace Testing
