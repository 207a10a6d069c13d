#pragma once

#include <string>

#include "game/battle/windows/BaseWindow.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Zentri {
class ChildMaker;
}

namespace Tessary {

// A row that shows a skill or the class. Each of its parts is optional.
class Content_Skill : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> FrameObj;
    Engine::Handle<Engine::SceneObject> FrameObj_Class;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Explanation;
    Engine::Handle<Engine::Text> Level;

    // Replaces the list's rows with the selected class and then each learned skill.
    static void CreateMySkillList(Zentri::ChildMaker& list, bool explainClass);

    void Describe(Engine::Description& d) override;

    void SetInfo(const Engine::Sprite* sprite, const std::string& name, const std::string& explanation,
                 const std::string& level, bool isClass);
};

// The class, the skills and the artifacts of this run, each with its explanation.
class SkillWindow : public BaseWindow {
public:
    Engine::Handle<Engine::Text> Title;
    Engine::Handle<Zentri::ChildMaker> ChildMaker;
    Engine::Handle<Zentri::ChildMaker> ChildMaker_Artifact;

    void Describe(Engine::Description& d) override;

    void Open_MySkill();
    void OnClickClose() { Close(); }
};

// A window that sums up the run, and leads to the lists of its skills and artifacts.
class RunSummaryWindow : public BaseWindow {
public:
    void Describe(Engine::Description& d) override;

    void OnClickSkill();
    void OnClickArtifact();
};

}  // namespace Tessary
