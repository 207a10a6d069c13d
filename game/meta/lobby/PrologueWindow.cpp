/*
 * Runs a timed sequence in place of the lobby and closes itself at the end. Opening hides the
 * lobby root and starts a coroutine, which first rewinds what the tweens change and then chains
 * tweens and waits; a replay starts it again from the top. Init records the colours and positions
 * that the rewind restores, so it has to run before the first showing. Closing brings the lobby
 * back and, after the logo, hands control to the lobby window.
 */
#include "game/meta/lobby/PrologueWindow.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/lobby/LobbyWindow.h"

namespace Tessary {
namespace {

using Engine::Tween;

constexpr float PreMessageHold = 2.5f;
constexpr float PreMessageFade = 1;
constexpr float HeldTimeScale = 2;

}  // namespace

void PrologueWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("Root_3DUI", Root_3DUI);
    d.Required("TitleTransform", TitleTransform);
    d.Required("TextTransform", TextTransform);
    d.Field("TargetPos", TargetPos);
    d.Field("MoveDuration_Title", MoveDuration_Title);
    d.Field("MoveDuration", MoveDuration);
    d.Required("PreMessageRootObj", PreMessageRootObj);
    d.Required("PreMessageUIText", PreMessageUIText);
    d.Required("TitleUIText", TitleUIText);
    d.Required("TitleSubUIText", TitleSubUIText);
    d.Required("SoundObj", SoundObj);
    d.Handler("OnClickReplay", &PrologueWindow::OnClickReplay);
    d.Handler("OnClickClose", &PrologueWindow::OnClickClose);
}

void PrologueWindow::OnFrame() {
    // Set anew on each frame, so that letting go brings the scale back to 1.
    UIManager::instance()->SetBaseTimeScale(Engine::Input::IsPointerHeld() ? HeldTimeScale : 1);
}

void PrologueWindow::Init() {
    BaseWindow::Init();
    m_OriColorPreMessage = PreMessageUIText->GetColor();
    m_OriColorTitle = TitleUIText->GetColor();
    m_vOriPos = TextTransform->LocalPosition();
    m_vOriPos_Title = TitleTransform->LocalPosition();
}

void PrologueWindow::Open(bool isAfterLogo) {
    BaseWindow::Open();
    UIManager::instance()->LobbyRootObj()->SetActive(false);
    Root_3DUI->SetActive(true);
    m_isAfterLogo = isAfterLogo;
    StartDirection();
}

void PrologueWindow::Close() {
    BaseWindow::Close();
    UIManager& ui = *UIManager::instance();
    // A touch held at the end leaves the scale at 2, and the lobby would go on at that speed.
    ui.SetBaseTimeScale(1);
    Root_3DUI->SetActive(false);
    ui.LobbyRootObj()->SetActive(true);
    if (!m_isAfterLogo) return;
    ui.LobbyWindow()->Open();
    ui.LobbyWindow()->OnLogoEnd();
}

// What is left of an earlier showing would fade and close this one.
void PrologueWindow::StartDirection() {
    StopAllRoutines();
    Tween::StopAll();
    StartRoutine(CoStartDirection());
}

void PrologueWindow::Rewind() {
    SoundObj->SetActive(false);
    PreMessageRootObj->SetActive(true);
    PreMessageUIText->SetColor(m_OriColorPreMessage);
    TitleUIText->SetColor(m_OriColorTitle);
    TitleSubUIText->SetColor(m_OriColorTitle);
    TextTransform->SetLocalPosition(m_vOriPos);
    TitleTransform->SetLocalPosition(m_vOriPos_Title);
    TitleTransform->SetLocalScale(Engine::Vector3(1));
}

// With both durations at 5 the showing lasts 2.5 + 1 + 2 + 3 = 8.5 seconds, or half of that under
// a touch held throughout.
Engine::Routine PrologueWindow::CoStartDirection() {
    Rewind();
    co_await Engine::Seconds(PreMessageHold);
    Tween::Fade(*PreMessageUIText, 0, PreMessageFade);
    co_await Engine::Seconds(PreMessageFade);

    PreMessageRootObj->SetActive(false);
    SoundObj->SetActive(true);
    Tween::Scale(*TitleTransform, Engine::Vector3(0), MoveDuration_Title, {.ease = Engine::Ease::InQuad});
    co_await Engine::Seconds(0.4f * MoveDuration_Title);

    // Both fades end at 0.6 of the title's duration, so the title has vanished before it stops
    // shrinking.
    Tween::Fade(*TitleUIText, 0, 0.2f * MoveDuration_Title);
    Tween::Fade(*TitleSubUIText, 0, 0.2f * MoveDuration_Title);
    Tween::LocalMove(*TextTransform, TargetPos, MoveDuration, {.ease = Engine::Ease::Linear});
    // The move is linear, so the text has covered 60% of its way to TargetPos when the window
    // closes.
    co_await Engine::Seconds(0.6f * MoveDuration);
    Close();
}

}  // namespace Tessary
