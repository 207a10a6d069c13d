/*
 * Runs the engine frame by frame and takes it down in order. Frame first takes the window's
 * events, which may pause or resume it, then runs starts, physics steps, the frame hooks and
 * routines, and at last draws and saves. The subsystems it drives are static, so one application
 * at a time owns them, and s_Current leads hooks back to it.
 */
#include "engine/scene/Application.h"

#include "engine/animation/AmbientMotion.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"
#include "platform/CloudSave.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace Engine {
namespace {

Application* s_Current = nullptr;

}  // namespace

Application::Application(Platform::Device device, Settings settings, std::uint64_t seed)
    : m_Device(std::move(device)), m_Settings(std::move(settings)) {
    // This throws before s_Current changes, so the running application stays in place.
    if (s_Current) throw std::logic_error("an application is already running");
    s_Current = this;
    Random::Seed(seed);
    Resources::AddFolder(m_Device.files->AssetFolder() + "/resources");
}

Application::~Application() {
    m_Quitting = true;
    Scene::Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // Preferences are saved twice, because both the quit hooks and the OnDestroy hooks that
    // Scene::Clear sets off may still change them.
    SavePreferences();
    Scene::Clear();
    SavePreferences();

    Routines::Clear();
    Tween::Reset();
    Physics::Reset();
    // Resources go after the scene, whose renderers hold plain pointers to sprites and meshes.
    Resources::Clear();
    Gpu::ForgetContext();
    AudioListener::SetVolume(1);
    Layers::Reset();
    Pointer::Reset();
    Gui::Reset();
    Input::Reset();
    Time::Reset();
    // This comes last, so that hooks and resets can still reach Current and Device.
    s_Current = nullptr;
}

void Application::Frame(double realSeconds, Drawing drawing) {
    // The absence is on the clock before anyone hears of the return, and is no part of the next frame's length.
    if (m_Paused) Time::Skip(std::exchange(realSeconds, 0));
    TakeEvents();
    // Input that arrived along with the pause waits in m_PendingInput for the next frame that
    // runs.
    if (m_Paused) return;

    Time::BeginFrame(realSeconds);
    Input::BeginFrame(std::exchange(m_PendingInput, {}));
    Scene::RunStarts();
    Pointer::Dispatch();
    Gui::BeginFrame();

    RunPhysicsSteps();
    Scene::Run(Hook::Frame);
    Tween::AdvanceAll();
    Routines::Resume(Wait::Phase::Frame);
    Scene::Run(Hook::LateFrame);
    Scene::Run(Hook::Gui);
    // What was doomed in this frame is gone before drawing. With drawing off, all the rest of the
    // frame still runs, including the routines that wait for its end.
    Scene::DestroyDoomed();

    if (drawing == Drawing::On) {
        Graphics::DrawFrame();
        m_Device.window->Present(Screen::VSyncCount);
    }
    Routines::Resume(Wait::Phase::EndOfFrame);
    SavePreferences();
}

void Application::TakeEvents() {
    using Kind = Platform::Event::Kind;
    for (Platform::Event& event : m_Device.window->TakeEvents()) {
        switch (event.kind) {
            case Kind::Pause:
            case Kind::Resume: SetPaused(event.kind == Kind::Pause); break;
            case Kind::Focus:
            case Kind::Blur:
                Scene::Broadcast(
                    [&](Component& component) { component.OnApplicationFocus(event.kind == Kind::Focus); });
                break;
            // This only raises the flag; the frame goes on, and the owner of the application is to
            // stop calling.
            case Kind::Quit: m_Quitting = true; break;
            default: m_PendingInput.push_back(std::move(event));
        }
    }
    // A paused application may never get another frame.
    if (m_Paused) SavePreferences();
}

// A score leaves only once the account that it comes from is on the disk.
void Application::SavePreferences() {
    if (m_Device.preferences->Save() && m_Device.cloudSave) m_Device.cloudSave->OnPreferencesSaved();
}

void Application::SetPaused(bool paused) {
    // A repeated pause or resume is dropped, so hooks hear only of changes. The flag is already
    // new when they run.
    if (std::exchange(m_Paused, paused) == paused) return;
    Scene::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::RunPhysicsSteps() {
    // A frame may hold no step, one or several, as the clock decides.
    while (Time::BeginStep()) {
        Scene::Run(Hook::PhysicsStep);
        // Components made by the step's hooks start before the bodies move.
        Scene::RunStarts();
        Physics::Step();
        Routines::Resume(Wait::Phase::PhysicsStep);
        Scene::DestroyDoomed();
        Time::EndStep();
    }
}

Application& Application::Current() {
    if (!s_Current) throw std::logic_error("no application is running");
    return *s_Current;
}

SystemLanguage Application::Language() {
    return Device().language == "ko" ? SystemLanguage::Korean : SystemLanguage::English;
}

Platform::Device& Device() {
    return Application::Current().m_Device;
}

// This must run before a scene that names these components is read, since ComponentType::Named
// searches only registered types.
void RegisterComponents() {
    RegisterRenderComponents();
    RegisterInterfaceComponents();
    Register<AudioSource>();
    Register<Rigidbody, CircleCollider, BoxCollider, ContactEvent, PhysicsSettings>();
    Register<Animator, AmbientMotion>();
}

}  // namespace Engine
