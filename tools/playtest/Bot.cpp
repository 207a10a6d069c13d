/*
 * Plays a run by polling the game and answering through the pointer. Each turn of Play first lets
 * AnswerWindow deal with an open choice, and steers only when there is none. Both work through the
 * Driver, so looking, reading and tapping all cost game frames. The held pointer is shared between
 * the two: steering keeps it down, and it has to come up before a button can be tapped.
 */
#include "tools/playtest/Bot.h"

#include <algorithm>

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/StageManager.h"
#include "game/battle/windows/SkillSelectWindow.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/progress/ArtifactManager.h"
#include "tools/playtest/Interface.h"
#include "tools/playtest/Kiting.h"

namespace Playtest {
namespace {

using Tessary::Skill_Kind;

// A person looks again about this often, and needs this long to read a window.
constexpr double ReactionSeconds = 0.15;
constexpr double ReadingSeconds = 0.7;
// In widths of the screen: where the thumb rests, and how far it leans.
constexpr Engine::Vector2 ThumbRest{0.5f, 0.45f};
constexpr float ThumbLean = 0.06f;

constexpr char Cards[] = "InGame/SkillSelectWindow";
constexpr char Properties[] = "InGame/SkillPropertySelectWindow";
constexpr char Artifacts[] = "InGame/ArtifactInventoryWindow";
constexpr char Result[] = "InGame/GameOverWindow";

// Only active buttons are found, and at() throws when fewer than index + 1 of them are bound to
// the handler.
void TapHandler(Driver& driver, const std::string& window, const std::string& handler, std::size_t index = 0) {
    Tap(driver, *FindButtons(FindInterface(window), handler).at(index));
}

// Relies on the order of the enumerators: every kind up to Meteor counts, and FireBall is named
// because it stands outside that range. A kind inserted before Meteor becomes a weapon here.
bool IsWeapon(Skill_Kind kind) {
    return kind <= Skill_Kind::Meteor || kind == Skill_Kind::FireBall;
}

// A handful of weapons first, then their levels, then whatever helps every weapon or keeps the player alive.
int WorthOf(const Tessary::SkillBase& card) {
    const auto& skills = Tessary::BattleInfoManager::instance()->Skills();
    const auto weapons =
        std::ranges::count_if(skills, [](const auto& own) { return IsWeapon(own.Kind) && own.Level > 0; });
    // With four weapons owned, a new one is worth 5 and beats a level for an old one at 4. With
    // five owned it drops to 2, below the useful skills at 3.
    if (IsWeapon(card.Kind)) return card.Level > 0 ? 4 : weapons < 5 ? 5 : 2;
    constexpr Skill_Kind Useful[] = {Skill_Kind::EnhanceIntelligence, Skill_Kind::CoolTime, Skill_Kind::Shield,
                                     Skill_Kind::MaxHP};
    return std::ranges::count(Useful, card.Kind) > 0 ? 3 : 1;
}

}  // namespace

void Bot::Play(double seconds) {
    const double end = Engine::Time::PreciseRealNow() + seconds;
    const auto isOver = [end] { return IsOnShow(Result) || Engine::Time::PreciseRealNow() >= end; };
    while (!isOver() && !m_Driver.IsInterrupted()) {
        // Goes back to the loop's test, because the next window may be another choice or the
        // result.
        if (AnswerWindow()) continue;
        Steer();
        // Move has already used one frame of the reaction time. The remaining 0.15 - 1/60 seconds
        // round to 8 frames, which makes 9 frames or 0.15 seconds in all.
        m_Driver.RunUntil(isOver, ReactionSeconds - Driver::FrameLength);
    }
    LiftThumb();
}

bool Bot::AnswerWindow() {
    if (!Tessary::UIManager::instance()->IsChoiceOpen()) return false;
    LiftThumb();
    m_Driver.RunSeconds(ReadingSeconds);
    const Zentri::ObEncInt& level = Tessary::BattleInfoManager::instance()->Level;
    // Copied as a plain number, because the reference above shows the new level once the choice is
    // made.
    const int levelBefore = level;
    if (IsOnShow(Artifacts)) {
        ++m_ArtifactsMet;
        PlaceArtifact();
    } else if (IsOnShow(Properties)) {
        PickProperty();
    } else if (IsOnShow(Cards)) {
        PickCard();
    }
    if (level > levelBefore) m_LevelUpTimes.push_back(Tessary::StageManager::instance()->PlayTime());
    return true;
}

void Bot::PickCard() {
    const auto& cards = Tessary::UIManager::instance()->SkillSelectWindow()->LevelUpButtons;
    // The first of equally good cards wins. A card without a skill counts 0, below the 1 that
    // WorthOf gives at least.
    const auto best = std::ranges::max_element(cards, {}, [](const auto& card) {
        const Tessary::SkillBase* skill = Tessary::BattleInfoManager::instance()->GetSkill(card.Kind);
        return skill ? WorthOf(*skill) : 0;
    });
    // The handlers count from 1, so the card at index 0 is OnClickSkill_1.
    TapHandler(m_Driver, Cards, "OnClickSkill_" + std::to_string(best - cards.begin() + 1));
}

// Goes round the properties as the run's level rises, so that no single one decides a measurement.
void Bot::PickProperty() {
    std::vector<Engine::SceneObject*> offered;
    for (const char* handler : {"OnClickProperty_1", "OnClickProperty_2", "OnClickProperty_3", "OnClickProperty_4"}) {
        std::ranges::copy(FindButtons(FindInterface(Properties), handler), std::back_inserter(offered));
    }
    // At level 7 with three properties offered, 7 % 3 picks index 1, the second. With none offered
    // the divisor becomes 1, which avoids a division by zero, and at() throws instead.
    Tap(m_Driver,
        *offered.at(Tessary::BattleInfoManager::instance()->Level % std::max<std::size_t>(offered.size(), 1)));
}

void Bot::PlaceArtifact() {
    const auto& slots = Tessary::ArtifactManager::instance()->ArtifactInventory;
    const auto free = std::ranges::find_if(slots, &Tessary::ArtifactManager::SlotInfo::IsEmpty);
    if (free == slots.end()) return TapHandler(m_Driver, Artifacts, "OnClickDiscard");
    TapHandler(m_Driver, Artifacts, "OnClickSlot", free - slots.begin());
    TapHandler(m_Driver, Artifacts, "OnClickEquip");
}

void Bot::Steer() {
    const auto width = static_cast<float>(Engine::Screen::Width());
    if (!Engine::Input::IsPointerHeld()) m_Driver.Press(ThumbRest * width);
    if (m_Style == Style::kite) m_Heading = ChooseHeading(m_Heading);
    // Both axes are scaled by the width, so the lean is equally long in every direction. On a
    // screen 1000 wide the thumb rests at (500, 450) and a heading of length 1 moves it 60 pixels.
    // In the still style the heading stays zero.
    m_Driver.Move((ThumbRest + m_Heading * ThumbLean) * width);
}

void Bot::LiftThumb() {
    if (Engine::Input::IsPointerHeld()) m_Driver.Release();
}

}  // namespace Playtest
