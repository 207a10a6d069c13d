/*
 * Keeps one cooldown gauge for each skill that wants one, in a left or a right column.
 * RegisterSkill creates the gauge, StartCool finds it by its Skill_Kind and lets its cover drain,
 * and Clear empties both columns. The list of handles is what ties a kind to its gauge.
 */
#include "game/battle/hud/CoolRoot.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/battle/common/Util.h"
#include "game/battle/flow/BattleInfoManager.h"

namespace Tessary {

void SkillCoolGauge::Describe(Engine::Description& d) {
    d.Required("Icon", Icon);
    d.Required("Gauge", Gauge);
}

void SkillCoolGauge::SetSkill(Skill_Kind kind) {
    Kind = kind;
    if (const SkillBase* skill = BattleInfoManager::instance()->GetSkill(kind)) Icon->SetSprite(skill->Icon);
    // A new gauge starts uncovered, as no cooldown is running yet.
    Gauge->SetFillAmount(0);
}

void SkillCoolGauge::StartCool(float cool) {
    // A cooldown that starts before the last one has drained must stop the old tween, or both
    // would drive the same fill.
    Engine::Tween::StopAll(*Gauge);
    Gauge->SetFillAmount(1);
    // Linear, so the cover is a true measure of the time left: with a cool of 4, half of it
    // remains after 2 seconds.
    Engine::Tween::Fill(*Gauge, 0, cool, {.ease = Engine::Ease::Linear});
}

void CoolRoot::Describe(Engine::Description& d) {
    d.Required("GaugeTemplate", GaugeTemplate);
    d.Required("LeftRoot", LeftRoot);
    d.Required("RightRoot", RightRoot);
}

void CoolRoot::Validate() const {
    Engine::Require(GaugeTemplate->GetComponent<SkillCoolGauge>(), "expected a SkillCoolGauge on the GaugeTemplate");
}

void CoolRoot::RegisterSkill(const SkillBase& skill) {
    if (skill.IsShowCool && skill.Level > 0) CreateCoolObj(skill.Kind, skill.ShowCoolPos);
}

void CoolRoot::CreateCoolObj(Skill_Kind kind, CoolShowPos pos) {
    // A skill may be registered again, for instance at a higher level, and keeps the gauge it has.
    if (FindGauge(kind)) return;
    Engine::SceneObject& object = Engine::Instantiate(*GaugeTemplate, pos == CoolShowPos::LEFT ? LeftRoot : RightRoot);
    object.SetLocalScale(Engine::Vector3(1));
    m_listSkillCoolGauge.emplace_back(object.GetComponent<SkillCoolGauge>())->SetSkill(kind);
}

void CoolRoot::StartCool(Skill_Kind kind, float cool) {
    if (SkillCoolGauge* gauge = FindGauge(kind)) gauge->StartCool(cool);
}

SkillCoolGauge* CoolRoot::FindGauge(Skill_Kind kind) const {
    for (SkillCoolGauge* gauge : m_listSkillCoolGauge) {
        // Handles that no longer point to a gauge are skipped.
        if (gauge && gauge->Kind == kind) return gauge;
    }
    return nullptr;
}

void CoolRoot::Clear() {
    Util::AllChildDestroy(LeftRoot);
    Util::AllChildDestroy(RightRoot);
    // The handles go with their objects, so that FindGauge finds nothing and a later RegisterSkill
    // builds a fresh gauge.
    m_listSkillCoolGauge.clear();
}

}  // namespace Tessary
