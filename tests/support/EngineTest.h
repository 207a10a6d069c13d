#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "tests/support/Folders.h"
#include "tests/support/state/StaticState.h"

namespace Platform {
class HeadlessWindow;
}

namespace Testing {

// The real engine on a window without a display and a data folder of its own. A reported fault fails the test.
// To fake a service, assign it before loading objects and again after a Restart: `Engine::Device().files = fake;`
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameLength = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // Quits, and starts a new application on the same data folder. The static state of higher layers is not reset.
    void Restart(std::uint64_t seed = 1);

    // Adds objects, given as the YAML list of a scene's `objects`, and returns the first.
    Engine::SceneObject& Load(const std::string& objects);
    // Adds a file to the resources, as "FX/Spark.yaml".
    void AddResource(const std::string& path, const std::string& bytes);

    // Both throw when there is none.
    static Engine::SceneObject& Find(const std::string& path);
    template <class T>
    static T& Get(const std::string& path) {
        return *Engine::Handle<T>(Find(path).GetComponent<T>());
    }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    void DrawFrame();

    // Each takes one frame, and Tap two. Positions are pixels from the lower left of the 540x960 window.
    void Press(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Release();
    void Tap(Engine::Vector2 position);
    void HitKey(Platform::Key key);
    void Post(Platform::Event::Kind kind);

    // The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();

    TemporaryFolder m_Folder;
    Engine::Settings m_Settings;  // a change takes effect at the next Restart
    std::shared_ptr<Platform::HeadlessWindow> m_Window;
    std::unique_ptr<Engine::Application> m_Application;

private:
    std::vector<std::string> m_Faults;
    Engine::Vector2 m_Pointer{0};
};

}  // namespace Testing
