#pragma once

#include <vector>

#include "framework/core/events/EventEx.h"
#include "game/battle/windows/BaseWindow.h"
#include "game/meta/progress/ResearchManager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

class PriceTag;

// One entry of the research window.
class ResearchButton : public Engine::Component {
public:
    using ResearchKind = ResearchManager::ResearchKind;
    using cbResearchButton = Zentri::EventEx::On<ResearchKind>;

    ResearchKind Kind = ResearchKind::EnhanceIntelligence;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Image> LevelGauge;
    Engine::Handle<Engine::SceneObject> SelectObj;
    Engine::Handle<Engine::SceneObject> MaxLvObj;
    Engine::Handle<Engine::SceneObject> RedPointObj;
    cbResearchButton onClickButton;

    void Describe(Engine::Description& d) override;

    // Does nothing for a kind without a row.
    void SetInfo(ResearchKind kind, const cbResearchButton& onClick);
    void SetSelect(bool select);
    void SetMax(bool isMax);
    // The gauge and the maximum badge.
    void ShowLevel();
    void ComputeEnableLevelup();
    void OnClickButton() { onClickButton(Kind); }
};

// Lists the researches that have a row, and sells the selected one's next level.
class ResearchWindow : public BaseWindow {
public:
    using ResearchKind = ResearchManager::ResearchKind;

    Engine::Template ButtonTemplate;
    Engine::Handle<Engine::SceneObject> ButtonRootTransform;
    Engine::Handle<Engine::SceneObject> RootSelectResearchInfo;
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Explanation;
    Engine::Handle<Engine::Text> NextExplanation;  // what the level on sale gives
    Engine::Handle<Engine::Text> Level;
    Engine::Handle<Engine::Text> Price;
    Engine::Handle<PriceTag> BuyTag;
    Engine::Handle<Engine::SceneObject> BuyButtonObj;
    Engine::Handle<Engine::SceneObject> TutoRootObj;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void Init() override;
    void Open() override { OpenList(false); }
    // As a tutorial of one step, with the free-skill research first and selected.
    void Open_FreeSkill() { OpenList(true); }

    void UpdateInfo();
    void ComputeEnableLevelup();
    void OnChangePoint() { ComputeEnableLevelup(); }

    void OnClickResearchButton(ResearchKind kind);
    void OnClickResearchBuy();
    void OnClickFreeSkill_Tuto();
    void OnClickClose() { Close(); }

private:
    void OpenList(bool isTutorial);
    void CreateButtons(bool firstFreeSkill);
    void AddButton(ResearchKind kind);

    std::vector<Engine::Handle<ResearchButton>> m_listResearchButton;
    ResearchKind m_eKind = ResearchKind::Count;
};

}  // namespace Tessary
