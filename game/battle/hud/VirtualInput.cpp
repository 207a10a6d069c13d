/*
 * Turns touches into a movement direction and watches for the lack of them. InputStart opens a
 * touch, and OnFrame then steers while the pointer is held, or ends the touch and counts idle time
 * once it is up. Enough idle time brings up the ContinuePanel, but only if the player has steered
 * since it last appeared. PlayWaiting runs a short real-time wait and then releases the game;
 * clearing the stage cancels it and shuts input off until Clear.
 */
#include "game/battle/hud/VirtualInput.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/hud/ContinuePanel.h"
#include "game/battle/windows/UIManager.h"

namespace Tessary {
namespace {

constexpr float GetReadySeconds = 1;

void Place(Engine::Image& part, const Engine::Vector3& position) {
    part.GetRectTransform().SetAnchoredPosition(Engine::Vector2(position));
}

}  // namespace

void VirtualInput::Describe(Engine::Description& d) {
    d.Required("Root", Root);
    d.Required("Stick", Stick);
    d.Required("InputPlane", InputPlane);
    d.Field("WaitingColor", WaitingColor);
    d.Field("Stick_MinDistance", Stick_MinDistance);
    d.Field("Chase_StartDistance", Chase_StartDistance);
    d.Field("OpenTimeContinuePanel", OpenTimeContinuePanel);
    d.Handler("InputStart", &VirtualInput::InputStart);
}

void VirtualInput::OnCreate() {
    Clear();
    StageManager::onClearStage.Add({this, &VirtualInput::OnClearStage});
}

void VirtualInput::OnFrame() {
    if (!m_IsEnable) return;
    // A pointer that is held without an InputStart falls through both branches and steers nothing.
    if (!Engine::Input::IsPointerHeld()) {
        if (m_IsInputActive) InputEnd();
        WatchIdle();
    } else if (m_IsInputActive) {
        Steer();
    }
}

void VirtualInput::InputStart() {
    // In a long frame the thumb can lift and come down again, which is a new touch.
    if (!m_IsEnable || (m_IsInputActive && !Engine::Input::WasPointerReleased())) return;
    // Restores normal speed before the new touch steers.
    UIManager::instance()->ContinuePanel()->Hide();
    m_IsInputActive = true;
    m_IsFirstInput = false;
    AccumTime_NoInput = 0;
    m_vInputStartPosition = PointerPosition();
    m_vDir = Engine::Vector3(0);
    ShowStick(true);
    Place(*Root, m_vInputStartPosition);
    Place(*Stick, m_vInputStartPosition);
}

Engine::Vector3 VirtualInput::PointerPosition() const {
    // Scales screen pixels to this object's rectangle: if it is 10 units wide on a screen of 1000
    // pixels, a pointer at pixel 500 lies at 5.
    const Engine::Vector2 unitsPerPixel = Engine::RectTransform::Of(Owner()).Size() / Engine::Screen::Size();
    return {unitsPerPixel * Engine::Input::PointerPosition(), 0};
}

void VirtualInput::Steer() {
    const Engine::Vector3 pointer = PointerPosition();
    const Engine::Vector3 delta = pointer - m_vInputStartPosition;
    const float distance = glm::length(delta);
    // Returns before the panel is armed, so a tap without movement does not count as steering.
    if (distance < Stick_MinDistance) {
        m_vDir = Engine::Vector3(0);
        Place(*Stick, m_vInputStartPosition);
        return;
    }
    UIManager::instance()->ContinuePanel()->SetIsEnable(true);
    m_vDir = Engine::Normalized(delta);
    // Drags the base along the line to the thumb. With a distance of 0.4 and a Chase_StartDistance
    // of 0.25, the base moves 0.15, so turning back takes effect after a short movement.
    if (distance > Chase_StartDistance) m_vInputStartPosition = pointer - m_vDir * Chase_StartDistance;
    Place(*Root, m_vInputStartPosition);
    Place(*Stick, pointer);
}

void VirtualInput::InputEnd() {
    m_IsInputActive = false;
    m_vDir = Engine::Vector3(0);
    ShowStick(false);
}

void VirtualInput::ShowStick(bool shown) {
    Root->Owner().SetActive(shown);
    Stick->Owner().SetActive(shown);
}

// The panel sets the time scale, so it must stay away while anything holds the game.
void VirtualInput::WatchIdle() {
    if (!StageManager::instance()->IsRunAlive()) return;
    const UIManager& ui = *UIManager::instance();
    if (m_IsFirstInput || ui.IsOpenedFloatingWindow() || IsPlayWaiting()) {
        // Idle time starts from zero once the window or the wait is over, so the panel does not
        // appear straight afterwards.
        AccumTime_NoInput = 0;
        return;
    }
    AccumTime_NoInput += Engine::Time::Delta();
    ContinuePanel& panel = *ui.ContinuePanel();
    // Show disarms the panel, so one idle spell brings it up only once.
    if (panel.IsEnable() && !panel.Owner().IsActive() && AccumTime_NoInput >= OpenTimeContinuePanel) panel.Show();
}

void VirtualInput::PlayWaiting() {
    // A repeated call starts the full wait again instead of running two, each of which would
    // release the game.
    StopWaiting();
    m_coWaiting = StartRoutine(CoPlayWaiting());
}

Engine::Routine VirtualInput::CoPlayWaiting() {
    InputPlane->SetColor(WaitingColor);
    Engine::Tween::Fade(*InputPlane, 0, GetReadySeconds, {.ease = Engine::Ease::InQuad, .realTime = true});
    // Real time, so the wait also passes while game time stands still.
    co_await Engine::RealSeconds(GetReadySeconds);
    // Emptied first, so that IsPlayWaiting is already false for whatever ReleaseGame sets off.
    m_coWaiting = {};
    UIManager::instance()->ReleaseGame();
}

// Cancels the wait without releasing the game, and hides the tint that the stopped fade may have
// left.
void VirtualInput::StopWaiting() {
    m_coWaiting.Stop();
    Engine::Tween::StopAll(*InputPlane);
    InputPlane->SetAlpha(0);
}

void VirtualInput::OnClearStage() {
    m_IsEnable = false;
    InputEnd();
    StopWaiting();  // its end would cut the slow motion short
}

void VirtualInput::Clear() {
    StopWaiting();
    InputEnd();
    // Keeps WatchIdle's count at zero until the first touch of the new run.
    m_IsFirstInput = true;
    m_vInputStartPosition = Engine::Vector3(0);
    m_IsEnable = true;
}

}  // namespace Tessary
