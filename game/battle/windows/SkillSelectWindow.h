#pragma once

#include <vector>

#include "game/battle/skills/SkillBase.h"
#include "game/battle/windows/BaseWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

// What the two windows of a level-up share. Each holds the game, and they can hand over to one another.
class LevelUpWindow : public BaseWindow {
public:
    void Open() override;
    // Unless the choice is finished, the game stays held for the other window.
    using BaseWindow::Close;
    void Close(bool finishSkillSelect);

protected:
    bool m_IsFree = false;
};

// The cards of a level-up or a free pick.
class SkillSelectWindow : public LevelUpWindow {
public:
    struct SkillLevelUpButton {
        Engine::Handle<Engine::SceneObject> ButtonRoot;
        Engine::Handle<Engine::Text> Text;
        Engine::Handle<Engine::Text> Level;
        Engine::Handle<Engine::Text> Explanation;
        Engine::Handle<Engine::SceneObject> CanSelectPropertyObj;
        Engine::Handle<Engine::Image> Icon;
        Engine::Handle<Engine::SceneObject> NewSkillObj;  // optional; marks a skill that is not learned yet
        Skill_Kind Kind = Skill_Kind::Count;
        bool IsGoToSelectProperty = false;

        void Describe(Engine::Description& d);
        // Null hides the card.
        void SetSkill(const SkillBase* skill);
    };

    std::vector<SkillLevelUpButton> LevelUpButtons;
    Engine::Handle<Engine::SceneObject> HeadingObj_LevelUp;
    Engine::Handle<Engine::SceneObject> HeadingObj_Free;
    // Holds the skip, which a free pick does not offer.
    Engine::Handle<Engine::SceneObject> GetBackMessageTextObj;

    void Describe(Engine::Description& d) override;

    using LevelUpWindow::Open;
    void Open(const std::vector<const SkillBase*>& listSkills, bool isFree);

    void OnClickSkill(int index);
    void OnClickSkill_1() { OnClickSkill(0); }
    void OnClickSkill_2() { OnClickSkill(1); }
    void OnClickSkill_3() { OnClickSkill(2); }
    void OnClickSkill_4() { OnClickSkill(3); }
    void OnClickNoSelect();

private:
    void GoToProperties(Skill_Kind kind);
};

// The properties of one skill, when its card leads to a choice between them.
class SkillPropertySelectWindow : public LevelUpWindow {
public:
    struct SkillPropertyLevelUpButton {
        Engine::Handle<Engine::SceneObject> ButtonRoot;
        Engine::Handle<Engine::Text> PropertyName;
        Engine::Handle<Engine::Text> Level;
        Engine::Handle<Engine::Text> Explanation;
        Engine::Handle<Engine::Image> Icon;
        int PropertyID = 0;

        void Describe(Engine::Description& d);
        // Null hides the card.
        void SetProperty(const SkillProperty* property);
    };

    Engine::Handle<Engine::Text> SkillName;
    Engine::Handle<Engine::Image> SkillIcon;
    std::vector<SkillPropertyLevelUpButton> LevelUpButtons;
    Skill_Kind Kind = Skill_Kind::Count;

    void Describe(Engine::Description& d) override;

    using LevelUpWindow::Open;
    void Open(Skill_Kind skillKind, const std::vector<const SkillProperty*>& properties, bool isFree);

    void OnClickProperty(int index);
    void OnClickProperty_1() { OnClickProperty(0); }
    void OnClickProperty_2() { OnClickProperty(1); }
    void OnClickProperty_3() { OnClickProperty(2); }
    void OnClickProperty_4() { OnClickProperty(3); }
    // Back to the same cards.
    void OnClickClose();
};

}  // namespace Tessary
