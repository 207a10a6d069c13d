/*
 * Draws the player's health and level progress from the values in BattleInfoManager. Both gauges
 * observe those values and redraw in full on a change, so they keep no copy of their own. Health
 * slides to its new length and changes colour, while the level gauge jumps and writes its texts.
 */
#include "game/battle/hud/Gauges.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/flow/BattleInfoManager.h"
#include "game/battle/flow/PlayManager.h"

namespace Tessary {
namespace {

constexpr float HealthSlideSeconds = 0.2f;
constexpr float DangerBelow = 0.3f;
constexpr float WarningUpTo = 0.7f;

}  // namespace

void HPGauge::Describe(Engine::Description& d) {
    d.Required("Gauge", Gauge);
    d.Field("Nomal", Nomal);
    d.Field("Warning", Warning);
    d.Field("Danger", Danger);
}

void HPGauge::OnCreate() {
    BattleInfoManager& run = *BattleInfoManager::instance();
    // Either value changes the ratio, so HP and HP_Max share one callback.
    const auto update = [this](const auto&) { UpdateGauge(); };
    run.HP.AddObserver({this, update}, true);
    run.HP_Max.AddObserver({this, update}, true);
    PlayManager::onEnterGame.Add({this, [this] { Owner().SetActive(false); }});
    // This callback has to reach the gauge while its object is inactive, so it is added at
    // creation and not on activation.
    PlayManager::onStartGame.Add({this, [this] { Owner().SetActive(true); }});
}

void HPGauge::UpdateGauge() {
    const BattleInfoManager& run = *BattleInfoManager::instance();
    // A maximum of zero counts as an empty gauge, which avoids a division by zero.
    const float rate = run.HP_Max > 0 ? run.HP / run.HP_Max : 0;
    // Quick hits can arrive within the 0.2 seconds of a slide, and each new slide replaces the one
    // before it.
    Engine::Tween::StopAll(*Gauge);
    Engine::Tween::Fill(*Gauge, rate, HealthSlideSeconds);
    // The colour follows the new rate at once, ahead of the sliding fill.
    UpdateColor(rate);
}

void HPGauge::UpdateColor(float rate) {
    // A rate of 0.2 gives Danger, 0.5 gives Warning and 0.8 gives Nomal.
    Gauge->SetColor(rate < DangerBelow ? Danger : rate <= WarningUpTo ? Warning : Nomal);
}

void MPGauge::Describe(Engine::Description& d) {
    d.Required("Gauge", Gauge);
    d.Required("MPText", MPText);
    d.Required("Level", Level);
}

void MPGauge::OnStart() {
    BattleInfoManager& run = *BattleInfoManager::instance();
    const auto update = [this](const auto&) { UpdateGauge(); };
    run.Level.AddObserver({this, update}, false);
    run.MP.AddObserver({this, update}, true);
}

void MPGauge::UpdateGauge() {
    const BattleInfoManager& run = *BattleInfoManager::instance();
    const float rate = run.MP / run.NeedMP();
    Level->SetText(Zentri::Format("Lv.{0}", run.Level.Value()));
    Gauge->SetFillAmount(rate);
    // Truncated, not rounded: a rate of 0.999 reads 99%, so 100% is not shown early.
    MPText->SetText(Zentri::Format("{0}%", Engine::Truncate(rate * 100)));
}

}  // namespace Tessary
