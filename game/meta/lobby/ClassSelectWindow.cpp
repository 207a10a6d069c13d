/*
 * Lets the player pick a class from a grid of buttons and shows the picked one's details. Gather
 * connects the buttons to a callback, and a click on another class changes m_SelectClassKind and
 * redraws. The choice stays in the window until Close, which writes it to the account and passes
 * it to the lobby. Next closes this window before it opens the start window, so the choice is
 * stored by then.
 */
#include "game/meta/lobby/ClassSelectWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/battle/windows/UIManager.h"
#include "game/meta/account/AccountManager.h"
#include "game/meta/lobby/LobbyWindow.h"

namespace Tessary {

std::vector<Engine::Handle<ClassSelectButton>> ClassSelectButton::Gather(const Engine::SceneObject& root,
                                                                         const ClassManager::cbClass& callback) {
    const auto buttons = root.GetComponentsInChildren<ClassSelectButton>(Engine::SceneObject::Search::All);
    // A button holds one callback, so gathering it again with another replaces the first.
    for (ClassSelectButton* button : buttons) button->RegisterCallBack(callback);
    return {buttons.begin(), buttons.end()};
}

void ClassSelectButton::Describe(Engine::Description& d) {
    d.Field("Class", Class);
    d.Required("ClassImage", ClassImage);
    d.Field("Name", Name);
    d.Required("SelectObj", SelectObj);
    d.Required("LockObj", LockObj);
    d.Required("RedPointObj", RedPointObj);
    d.Handler("OnClickClass", &ClassSelectButton::OnClickClass);
}

void ClassSelectButton::OnStart() {
    const ClassManager::User_Class* row = Row();
    if (!row) return;
    // A class without an icon keeps the picture that the scene gave the button.
    if (row->Icon) ClassImage->SetSprite(row->Icon);
    if (Name) Name->SetText(row->Name);
}

void ClassSelectButton::ComputeLock() {
    // A button whose Class has no row counts as locked.
    m_IsLock = !Row() || !Row()->IsLearn();
    LockObj->SetActive(m_IsLock);
}

void ClassSelectButton::ComputeEnableLevelUp() {
    const ClassManager::User_Class* row = Row();
    // A balance equal to the price is enough: 100 points light the dot at a price of 100, but not
    // at 101. The lock is not looked at here.
    RedPointObj->SetActive(row && !row->IsMaster() && AccountManager::instance()->Point() >= row->CurrentPrice());
}

void ClassSelectButton::SetSelect(bool select) {
    m_IsSelected = select;
    SelectObj->SetActive(select);
}

void ClassSelectWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Required("UnSelectObj", UnSelectObj);
    d.Required("SelectObj", SelectObj);
    d.Required("ClassNameText", ClassNameText);
    d.Required("ClassProgressText", ClassProgressText);
    d.Required("ClassExplanationText", ClassExplanationText);
    d.Required("ClassButtonsRootTransform", ClassButtonsRootTransform);
    d.Required("ScrollRect", ScrollRect);
    d.Required("ScrollRectTransform", ScrollRectTransform);
    d.Handler("OnOpenEnd", &ClassSelectWindow::OnOpenEnd);
    d.Handler("OnClickNext", &ClassSelectWindow::OnClickNext);
    d.Handler("OnClickClose", &ClassSelectWindow::OnClickClose);
}

void ClassSelectWindow::Init() {
    BaseWindow::Init();
    ClassButtons =
        ClassSelectButton::Gather(*ClassButtonsRootTransform, {this, &ClassSelectWindow::OnClickClassButton});
}

void ClassSelectWindow::Open() {
    BaseWindow::Open();
    m_SelectClassKind = AccountManager::SelectedClassKind();
    // An elastic view pulls its content back to its bounds, so that is off until the opening
    // animation ends and OnOpenEnd turns it on.
    ScrollRect->MovementType = Engine::ScrollView::Movement::Unrestricted;
    ScrollRectTransform->SetAnchoredPosition({0, 0});
    UpdateInfo();
}

void ClassSelectWindow::OnOpenEnd() {
    ScrollRect->MovementType = Engine::ScrollView::Movement::Elastic;
    // Set again, because the content could move freely while the window opened.
    ScrollRectTransform->SetAnchoredPosition({0, 0});
}

void ClassSelectWindow::Close() {
    BaseWindow::Close();
    // Stored before the lobby is refreshed, so that whatever reads the account's choice from here
    // on gets the new one.
    AccountManager::SetSelectedClassKind(m_SelectClassKind);
    LobbyWindow& lobby = *UIManager::instance()->LobbyWindow();
    lobby.ShowClass(m_SelectClassKind);
    lobby.UpdateInfo();
}

void ClassSelectWindow::UpdateInfo() {
    const ClassManager::User_Class* row = ClassManager::instance()->GetClass(m_SelectClassKind);
    for (ClassSelectButton* button : ClassButtons) {
        button->ComputeLock();
        // Without a row for the current kind, no button is selected and the details below are left
        // alone, as UnSelectObj shows in place of SelectObj.
        button->SetSelect(row && button->Class == row->Class);
    }
    UnSelectObj->SetActive(!row);
    SelectObj->SetActive(row != nullptr);
    if (!row) return;
    ClassNameText->SetText(row->Name);
    ClassProgressText->SetText(row->IsMaster() ? "MASTER" : Zentri::Format("EXP: {0}%", row->Progress()));
    ClassExplanationText->SetText(row->CurrentExplanation());
}

void ClassSelectWindow::OnClickClassButton(ClassManager::Kind_Class kind) {
    // The exchange stores the new kind and returns the old one, so a click on the class already
    // selected redraws nothing.
    if (std::exchange(m_SelectClassKind, kind) != kind) UpdateInfo();
}

void ClassSelectWindow::OnClickNext() {
    // Count stands for no choice, and the window then stays open.
    if (m_SelectClassKind == ClassManager::Kind_Class::Count) return;
    Close();
    UIManager::instance()->StartWindow()->Open();
}

// The start button only closes this window, as the class was already stored when the class window
// closed.
void StartWindow::Describe(Engine::Description& d) {
    BaseWindow::Describe(d);
    d.Handler("OnClickStart", &StartWindow::OnClickStart);
}

}  // namespace Tessary
