#pragma once

#include <vector>

#include "game/battle/skills/SkillBase.h"

namespace Engine {
class Image;
}

namespace Tessary {

// One skill's icon, covered by what is left of its cooldown.
class SkillCoolGauge : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Image> Gauge;
    Skill_Kind Kind = Skill_Kind::Count;

    void Describe(Engine::Description& d) override;

    void SetSkill(Skill_Kind kind);
    void StartCool(float cool);
};

// The two columns of cooldown gauges, each in the order in which its skills were learned.
class CoolRoot : public Engine::Component {
public:
    Engine::Template GaugeTemplate;
    Engine::Handle<Engine::SceneObject> LeftRoot;
    Engine::Handle<Engine::SceneObject> RightRoot;

    void Describe(Engine::Description& d) override;
    void Validate() const override;

    void RegisterSkill(const SkillBase& skill);
    // Does nothing for a skill without a gauge.
    void StartCool(Skill_Kind kind, float cool);
    void Clear();

private:
    void CreateCoolObj(Skill_Kind kind, CoolShowPos pos);
    SkillCoolGauge* FindGauge(Skill_Kind kind) const;

    std::vector<Engine::Handle<SkillCoolGauge>> m_listSkillCoolGauge;
};

}  // namespace Tessary
