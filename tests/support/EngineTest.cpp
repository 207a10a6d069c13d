/*
 * Runs the engine inside the test, one frame of fixed length at a time, on a headless window.
 * Input goes from Press, Move, Release or HitKey into the window's queue, and the frame run right
 * after takes it up. Faults reported by the engine gather in a list through a listener, and those
 * not taken by the end fail the test. Restart builds the application anew, while the window, the
 * settings and the data folder stay.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <utility>

#include "engine/scene/Fault.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/HeadlessWindow.h"

namespace Testing {

using Kind = Platform::Event::Kind;
using Drawing = Engine::Application::Drawing;

EngineTest::EngineTest()
    : m_Settings(Engine::Settings::Parse(ReadFile(SourcePath("assets/settings.json")), "settings.json")),
      m_Window(std::make_shared<Platform::HeadlessWindow>(540, 960)) {
    Engine::SetFaultListener([this](const std::string& fault) { m_Faults.push_back(fault); });
    Engine::RegisterComponents();
    Restart();
}

EngineTest::~EngineTest() {
    // The order matters: the listener goes last, so faults from the application's end are still
    // counted, and it must go, since it holds this object's address.
    ResetStaticState();
    m_Application.reset();
    Engine::SetFaultListener(nullptr);
    for (const std::string& fault : m_Faults) ADD_FAILURE() << "Fault: " << fault;
}

void EngineTest::Restart(std::uint64_t seed) {
    // Assigning the new application alone would destroy the old one only after the new was built,
    // and two would be alive at once.
    m_Application.reset();
    // Both applications share the window, so events left over from the old one must not reach the
    // new.
    m_Window->TakeEvents();
    Platform::Device device = Platform::MakeDesktopDevice({
        .assetFolder = SourcePath("assets"),
        .dataFolder = m_Folder.Path(),
        .window = m_Window,
        .setting = [this](std::string_view key) { return m_Settings.Get(key); },
    });
    m_Application = std::make_unique<Engine::Application>(std::move(device), m_Settings, seed);
    Engine::Resources::AddFolder(m_Folder.Path() + "/resources");
}

Engine::SceneObject& EngineTest::Load(const std::string& objects) {
    // A block list may stand at its key's own indentation, so the text needs no shifting.
    const std::string scene = (objects.starts_with('[') ? "objects: " : "objects:\n") + objects;
    // With 3 objects under the root already, the first one loaded becomes child 3.
    const int first = Engine::Scene::Root().ChildCount();
    Engine::Scene::Load(Engine::Data::Parse(scene, m_Folder.Path() + "/Test.yaml"));
    return *Engine::Handle<Engine::SceneObject>(Engine::Scene::Root().Child(first));
}

void EngineTest::AddResource(const std::string& path, const std::string& bytes) {
    m_Folder.Write("resources/" + path, bytes);
}

Engine::SceneObject& EngineTest::Find(const std::string& path) {
    Engine::SceneObject* object = Engine::Scene::Find(path);
    if (!object) throw std::runtime_error("there is no object " + path);
    return *object;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_Application->Frame(FrameLength, Drawing::Off);
}

void EngineTest::RunSeconds(double seconds) {
    // Half a second is 30 frames; rounding keeps a quotient just below a whole number from losing
    // one.
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

void EngineTest::DrawFrame() {
    m_Application->Frame(FrameLength, Drawing::On);
}

void EngineTest::Press(Engine::Vector2 position) {
    m_Pointer = position;
    Post(Kind::PointerDown);
}

void EngineTest::Move(Engine::Vector2 position) {
    m_Pointer = position;
    Post(Kind::PointerMove);
}

void EngineTest::Release() {
    Post(Kind::PointerUp);
}

void EngineTest::Tap(Engine::Vector2 position) {
    Press(position);
    Release();
}

// Down and up are both queued before the one frame, unlike Tap, which gives each its own.
void EngineTest::HitKey(Platform::Key key) {
    m_Window->Post({.kind = Kind::KeyDown, .key = key});
    m_Window->Post({.kind = Kind::KeyUp, .key = key});
    RunFrames();
}

void EngineTest::Post(Kind kind) {
    m_Window->Post({.kind = kind, .x = m_Pointer.x, .y = m_Pointer.y});
    RunFrames();
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(m_Faults, {});
}

}  // namespace Testing
