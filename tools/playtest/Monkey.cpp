/*
 * Plays at random through posted window events and a few direct gifts, and throws when the game
 * breaks one of a few rules. Play alternates between Act, which rolls for one thing to do, and
 * Wait, which runs frames, adds up the time and calls Check after each. Check compares the tally's
 * clock with two marks: when the game was last free, which it notes itself, and when the lobby was
 * last open, which Play notes.
 */
#include "tools/playtest/Monkey.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "tools/playtest/Interface.h"

namespace Playtest {
namespace {

using namespace Tessary;
using Kind = Platform::Event::Kind;

// The get-ready wait after a pause is the one hold without a window.
constexpr double LongestBareHold = 1.2;
// By then a hand that taps at random has found any way out that there is.
constexpr double LongestAbsenceFromLobby = 1800;
constexpr double LongAbsence = 700;

Engine::Vector2 CentreOf(const Engine::Component& widget) {
    return Engine::RectTransform::Of(widget.Owner()).ScreenRect().Center();
}

// A press at the centre must land on the button itself, which drops those that something else lies
// over.
bool IsInReach(const Engine::Button* button) {
    return Engine::Pointer::PressTarget(CentreOf(*button)) == &button->Owner();
}

std::vector<Engine::Button*> ButtonsInReach(const Engine::SceneObject& root) {
    std::vector<Engine::Button*> buttons = root.GetComponentsInChildren<Engine::Button>();
    std::erase_if(buttons, std::not_fn(IsInReach));
    return buttons;
}

// Whatever it is, a window lies over the middle of the screen and takes the pointer there.
bool IsWindowOpen() {
    const Engine::SceneObject* hit = Engine::Pointer::HitTest(Engine::Screen::Size() / 2.0f);
    // The virtual input and the lobby's own window do not count, and hitting nothing means that no
    // window is open.
    return hit && !hit->IsWithin(FindInterface("InGame/Root_VirtualInput")) &&
           !hit->IsWithin(FindInterface("Lobby/LobbyWindow"));
}

// It would end most sittings within a minute.
bool Quits(const Engine::SceneObject* target) {
    return std::ranges::count(FindButtons(FindInterface("Other/Popup_Quit"), "OnClickQuit"), target) > 0;
}

}  // namespace

Monkey::Tally Monkey::Play(double seconds) {
    const int runsBefore = AccountManager::instance()->PlayCount();
    while (m_Tally.seconds < seconds && !m_Driver.IsInterrupted()) {
        Act();
        Wait(m_Random.Value() < 0.3f ? m_Random.Range(1, 4) : m_Random.Range(4, 40));
        if (IsOnShow("Lobby/LobbyWindow") && !IsWindowOpen()) m_LastInLobbyAt = m_Tally.seconds;
    }
    // The runs are the rise in the account's count during this call, whatever it stood at before.
    m_Tally.runs = AccountManager::instance()->PlayCount() - runsBefore;
    return m_Tally;
}

// It mostly steers while the game runs, or no run would last long enough to end.
void Monkey::Act() {
    const bool steering = PlayManager::instance()->CurrentPlayer() && !IsWindowOpen() && m_Random.Value() < 0.85f;
    // One roll is held against rising bounds: of 100 rolls, about 10 drag, 60 tap a button, 12 tap
    // anywhere, 8 go back, 4 leave and 6 bring a windfall.
    const int roll = m_Random.Range(0, 100);
    if (steering || roll < 10) return Drag();
    if (roll < 70) return TapButton();
    if (roll < 82) return Tap(AnyPoint());
    if (roll < 90) return PressBack();
    if (roll < 94) return Leave();
    Windfall();
}

// The lobby has so many buttons that an even choice would seldom start a run.
void Monkey::TapButton() {
    const auto starts = FindButtons(FindInterface("Lobby/LobbyWindow"), "OnClickStart");
    // The tap is aimed at a point, not at the button, so whatever lies over the button takes it.
    if (!starts.empty() && m_Random.Value() < 0.25f) return Tap(CentreOf(Engine::RectTransform::Of(*starts.front())));
    const std::vector<Engine::Button*> buttons = ButtonsInReach(Engine::Scene::Root());
    // Using the roll as an index relies on Range leaving out its upper bound.
    if (!buttons.empty()) Tap(CentreOf(*buttons[m_Random.Range(0, static_cast<int>(buttons.size()))]));
}

// Sometimes within one frame, and sometimes twice.
void Monkey::Tap(Engine::Vector2 position) {
    for (int taps = m_Random.Value() < 0.15f ? 2 : 1; taps > 0; --taps) {
        // This is asked again before a second tap, as the first may have brought the quit button
        // under the same point.
        if (Quits(Engine::Pointer::PressTarget(position))) return;
        m_Driver.Window().Post({.kind = Kind::PointerDown, .x = position.x, .y = position.y});
        Wait(m_Random.Range(0, 4));
        m_Driver.Window().Post({.kind = Kind::PointerUp, .x = position.x, .y = position.y});
        Wait(1);
    }
}

void Monkey::Drag() {
    const auto post = [this](Kind kind, Engine::Vector2 at) {
        m_Driver.Window().Post({.kind = kind, .x = at.x, .y = at.y});
    };
    Engine::Vector2 point = AnyPoint();
    if (Quits(Engine::Pointer::PressTarget(point))) return;
    post(Kind::PointerDown, point);
    for (int strokes = m_Random.Range(1, 5); strokes > 0; --strokes) {
        // The assignment keeps the latest point, so the release comes where the last stroke ended.
        post(Kind::PointerMove, point = AnyPoint());
        Wait(m_Random.Range(1, 60));
    }
    post(Kind::PointerUp, point);
}

void Monkey::PressBack() {
    m_Driver.Window().Post({.kind = Kind::KeyDown, .key = Platform::Key::Escape});
    m_Driver.Window().Post({.kind = Kind::KeyUp, .key = Platform::Key::Escape});
}

// The game gets a frame to take in Blur and Pause before Resume and Focus undo them in reverse
// order. These frames bypass Wait, so they add nothing to the tally, and Check first looks at the
// outcome in the next Wait.
void Monkey::Leave() {
    for (const Kind kind : {Kind::Blur, Kind::Pause}) m_Driver.Window().Post({.kind = kind});
    m_Driver.RunFrame();
    for (const Kind kind : {Kind::Resume, Kind::Focus}) m_Driver.Window().Post({.kind = kind});
    m_Driver.RunFrame(m_Random.Value() < 0.3f ? LongAbsence : 1);
}

// What a poor player would never reach: purchases, chains of choices, and a run's end in the middle of anything.
void Monkey::Windfall() {
    Player* player = PlayManager::instance()->CurrentPlayer();
    if (!player) return AccountManager::instance()->AddPoint(m_Random.Range(0, 3000));
    if (!player->IsPlaying() || player->IsDead() || Engine::Time::Scale() == 0) return;
    // Each gift is rolled on its own, so damage and a cleared stage can fall in the same frame.
    // None comes in 0.5 * 0.5 * 0.8 * 0.8 = 16% of the calls.
    if (m_Random.Value() < 0.5f) BattleInfoManager::instance()->ObtainMP(m_Random.Range(0.0f, 1500.0f));
    if (m_Random.Value() < 0.5f) ArtifactManager::instance()->ObtainArtifact();
    if (m_Random.Value() < 0.2f) player->OnDamaged(100'000);
    if (m_Random.Value() < 0.2f) StageManager::instance()->SetClearStage();
}

Engine::Vector2 Monkey::AnyPoint() {
    return Engine::Vector2{m_Random.Value(), m_Random.Value()} * Engine::Screen::Size();
}

void Monkey::Wait(int frames) {
    // An interrupt ends the wait early, and the loop in Play then ends too.
    for (; frames > 0 && !m_Driver.IsInterrupted(); --frames) {
        m_Driver.RunFrame();
        m_Tally.seconds += Driver::FrameLength;
        m_Tally.gameSeconds += Engine::Time::Delta();
        Check();
    }
}

void Monkey::Check() {
    const auto require = [this](bool holds, const std::string& fault) {
        if (!holds) throw std::runtime_error("after " + std::to_string(m_Tally.seconds) + " s: " + fault);
    };
    const bool held = Engine::Time::Scale() == 0 || Engine::AudioListener::Volume() == 0;
    // The mark moves on in every frame that is not a bare hold. If it stands at 10 s and the game
    // is then stopped or muted with no window, the next line throws once the clock reaches about
    // 11.2 s.
    if (!held || IsWindowOpen()) m_LastFreeAt = m_Tally.seconds;
    require(m_Tally.seconds - m_LastFreeAt < LongestBareHold, "the game is stopped or muted with no window open");
    require(m_Tally.seconds - m_LastInLobbyAt < LongestAbsenceFromLobby, "there is no way back to the lobby");
    require(AccountManager::instance()->Point() >= 0, "the balance is negative");
}

}  // namespace Playtest
