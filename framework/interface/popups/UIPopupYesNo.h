/*
 * Adds a yes callback to the record of the ok popup, so that a question travels through the global
 * request as one argument, while the no callback takes the place of onClose. The popup holds both
 * until a button hands one to CloseWith.
 */
#pragma once

#include "framework/interface/popups/UIPopupOk.h"

namespace Zentri {

class UIPopupYesNoInfo : public UIPopupOkInfo {
public:
    UIPopupYesNoInfo(std::string argTitle, std::string argMessage, EventEx::On<> argClickYes)
        : UIPopupOkInfo(std::move(argTitle), std::move(argMessage)), m_onYes(std::move(argClickYes)) {}

    const EventEx::On<>& onYes() const { return m_onYes; }

private:
    EventEx::On<> m_onYes;
};

// A question. Closing it in any way but by its two buttons gives no answer.
class UIPopupYesNo : public UIPopupGlobal<UIPopupYesNo, UIPopupYesNoInfo> {
public:
    using Info = UIPopupYesNoInfo;

    // With no live popup it returns null and neither callback runs.
    static UIPopupYesNo* RequestOpen(std::string argTitle, std::string argMessage, EventEx::On<> argClickYes,
                                     const EventEx::On<>& argClickNo);
    using UIPopupGlobal::RequestOpen;

    using UIPopupGlobal::Open;
    UIPopupYesNo* Open(const Info& argInfo, EventEx::On<> onNo) override;

    void OnClickYes() { CloseWith(m_onYes); }
    void OnClickNo() { CloseWith(m_onNo); }

    void Describe(Engine::Description& d) override;
    void OnStart() override { CloseSilently(); }

private:
    // Expects an open popup: on a closed one, Close returns before it reaches the callback.
    void CloseWith(const EventEx::On<>& answer);

    UIHandlePopup m_Texts;
    // Both answers are replaced by each Open, so they belong to the latest question.
    EventEx::On<> m_onYes;
    EventEx::On<> m_onNo;
};

}  // namespace Zentri
