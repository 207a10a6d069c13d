/*
 * Builds one button per research that has a row and shows the details and price of the selected
 * one. The selection lives in m_eKind, where Count stands for none; a click on a button changes it
 * and UpdateInfo redraws the panel and the buttons from it. A purchase raises the row's level and
 * then refreshes the same views. The red points are kept apart from that redraw, because they
 * depend on the account's points and must also follow changes made elsewhere.
 */
#include "game/meta/lobby/ResearchWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/common/Util.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/LobbyWindow.h"
#include "game/meta/lobby/PriceTag.h"

namespace Tessary {
namespace {

using Zentri::Format;

ResearchManager::ResearchInfo* RowOf(ResearchManager::ResearchKind kind) {
    return ResearchManager::instance()->GetResearchInfo(kind);
}

std::string ExplanationAt(const ResearchManager::ResearchInfo& row, int level) {
    // The value is widened before the multiplication, so a large product does not overflow an int.
    // A Value of 5 at level 3 puts 15 into the text.
    return Format(row.Explanation_Language(), std::int64_t{row.Value} * level);
}

}  // namespace

void ResearchButton::Describe(Engine::Description& d) {
    d.Field("Kind", Kind);
    d.Required("Icon", Icon);
    d.Required("Name", Name);
    d.Required("LevelGauge", LevelGauge);
    d.Required("SelectObj", SelectObj);
    d.Required("MaxLvObj", MaxLvObj);
    d.Required("RedPointObj", RedPointObj);
    d.Handler("OnClickButton", &ResearchButton::OnClickButton);
}

void ResearchButton::SetInfo(ResearchKind kind, const cbResearchButton& onClick) {
    const auto* row = RowOf(kind);
    // Leaves the button as it was, callback included. AddButton has already checked the row, so
    // its buttons are always filled in.
    if (!row) return;
    Kind = kind;
    Icon->SetSprite(row->Icon);
    Name->SetText(row->Name_Language());
    SetSelect(false);
    onClickButton = onClick;
}

void ResearchButton::SetSelect(bool select) {
    SelectObj->SetActive(select);
}

void ResearchButton::SetMax(bool isMax) {
    MaxLvObj->SetActive(isMax);
}

void ResearchButton::ShowLevel() {
    const auto* row = RowOf(Kind);
    if (!row) return;
    SetMax(row->IsMax());
    // The casts keep the division from truncating to 0: level 3 of 10 fills 0.3 of the gauge.
    LevelGauge->SetFillAmount(row->IsMax() ? 1 : static_cast<float>(row->Level()) / static_cast<float>(row->MaxLevel));
}

void ResearchButton::ComputeEnableLevelup() {
    const auto* row = RowOf(Kind);
    // A missing row or one at its maximum hides the red point, and neither is asked for its price.
    RedPointObj->SetActive(row && !row->IsMax() && AccountManager::instance()->Point() >= row->NeedPrice());
}

void ResearchWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("ButtonTemplate", ButtonTemplate);
    d.Required("ButtonRootTransform", ButtonRootTransform);
    d.Required("RootSelectResearchInfo", RootSelectResearchInfo);
    d.Required("Name", Name);
    d.Required("Explanation", Explanation);
    d.Required("NextExplanation", NextExplanation);
    d.Required("Level", Level);
    d.Required("Price", Price);
    d.Required("BuyTag", BuyTag);
    d.Required("BuyButtonObj", BuyButtonObj);
    d.Required("TutoRootObj", TutoRootObj);
    d.Handler("OnClickResearchBuy", &ResearchWindow::OnClickResearchBuy);
    d.Handler("OnClickFreeSkill_Tuto", &ResearchWindow::OnClickFreeSkill_Tuto);
    d.Handler("OnClickClose", &ResearchWindow::OnClickClose);
}

void ResearchWindow::Validate() const {
    Engine::Require(ButtonTemplate && ButtonTemplate->GetComponent<ResearchButton>(),
                    "the ButtonTemplate needs a ResearchButton");
}

void ResearchWindow::Init() {
    BaseWindow::Init();
    // Only the red points need this observer, since BuyTag watches the points by itself.
    AccountManager::instance()->Point_Observer().AddObserver({this, [this](const auto&) { OnChangePoint(); }}, true);
}

void ResearchWindow::OpenList(bool isTutorial) {
    BaseWindow::Open();
    TutoRootObj->SetActive(isTutorial);
    // Creating the buttons also sets m_eKind, which UpdateInfo reads, so this has to come first.
    CreateButtons(isTutorial);
    UpdateInfo();
    ComputeEnableLevelup();
}

void ResearchWindow::CreateButtons(bool firstFreeSkill) {
    // The handles go before the buttons they refer to are destroyed.
    m_listResearchButton.clear();
    Util::AllChildDestroy(ButtonRootTransform);
    m_eKind = firstFreeSkill ? ResearchKind::FreeSkill : ResearchKind::Count;
    if (firstFreeSkill) AddButton(m_eKind);
    for (int number = 0; number < static_cast<int>(ResearchKind::Count); ++number) {
        // In the tutorial this skips FreeSkill, which already stands first. Otherwise m_eKind is
        // Count, which the loop does not reach, and no kind is skipped.
        if (const auto kind = static_cast<ResearchKind>(number); kind != m_eKind) AddButton(kind);
    }
}

void ResearchWindow::AddButton(ResearchKind kind) {
    if (!RowOf(kind)) return;
    auto* button = Engine::Instantiate(*ButtonTemplate, ButtonRootTransform).GetComponent<ResearchButton>();
    button->SetInfo(kind, {this, &ResearchWindow::OnClickResearchButton});
    m_listResearchButton.emplace_back(button);
}

void ResearchWindow::UpdateInfo() {
    const auto* row = RowOf(m_eKind);
    RootSelectResearchInfo->SetActive(row != nullptr);
    if (row) {
        Name->SetText(row->Name_Language());
        Explanation->SetText(ExplanationAt(*row, row->Level()));
        // At level 2 with a Value of 10, the current text gets 20 and this one 30. At the maximum
        // there is no next level to show.
        NextExplanation->SetText(row->IsMax() ? "" : "→ " + ExplanationAt(*row, row->Level() + 1));
        Level->SetText(Format("Lv.{0}/{1}", row->Level(), row->MaxLevel));
        Price->SetText(Format("{0}", row->NeedPrice()));
        BuyTag->SetPrice(row->NeedPrice());
        BuyButtonObj->SetActive(!row->IsMax());
    }
    for (ResearchButton* button : m_listResearchButton) {
        button->SetSelect(button->Kind == m_eKind);
        button->ShowLevel();
    }
}

void ResearchWindow::ComputeEnableLevelup() {
    for (ResearchButton* button : m_listResearchButton) button->ComputeEnableLevelup();
}

void ResearchWindow::OnClickResearchButton(ResearchKind kind) {
    // A second click on the selected button clears the selection, and the panel hides with it.
    m_eKind = kind == m_eKind ? ResearchKind::Count : kind;
    UpdateInfo();
}

void ResearchWindow::OnClickResearchBuy() {
    auto* row = RowOf(m_eKind);
    // Approve comes last because it plays a sound: a click without a row or at the maximum stays
    // silent, while a price out of reach sounds the refusal.
    if (!row || row->IsMax() || !PriceTag::Approve(row->NeedPrice())) return;
    row->LevelUp();
    UpdateInfo();
    // The observers of the points saw the old level's price.
    ComputeEnableLevelup();
    UIManager::instance()->LobbyWindow()->OnChangePoint();
}

void ResearchWindow::OnClickFreeSkill_Tuto() {
    OnClickResearchBuy();
    // The tutorial layer goes away whatever came of the purchase, so it cannot hold the player in
    // the window.
    TutoRootObj->SetActive(false);
}

}  // namespace Tessary
