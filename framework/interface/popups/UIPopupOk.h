#pragma once

#include "framework/interface/focus/UIHandles.h"
#include "framework/interface/popups/UIPopupGlobal.h"

namespace Zentri {

// Two ids of the localization table.
class UIPopupOkInfo {
public:
    UIPopupOkInfo(std::string argTitle, std::string argMessage)
        : m_szTitle(std::move(argTitle)), m_szMessage(std::move(argMessage)) {}

    const std::string& title() const { return m_szTitle; }
    const std::string& message() const { return m_szMessage; }

private:
    std::string m_szTitle;
    std::string m_szMessage;
};

// A title, a message and one way out.
class UIPopupOk : public UIPopupGlobal<UIPopupOk, UIPopupOkInfo> {
public:
    using Info = UIPopupOkInfo;

    // `argClickClose` runs however the popup is closed.
    static UIPopupOk* RequestOpen(std::string argTitle, std::string argMessage, const EventEx::On<>& argClickClose);
    using UIPopupGlobal::RequestOpen;

    using UIPopupGlobal::Open;
    UIPopupOk* Open(const Info& argInfo, EventEx::On<> onClose) override;

    void Describe(Engine::Description& d) override;
    void OnStart() override { CloseSilently(); }

private:
    UIHandlePopup m_Texts;
};

}  // namespace Zentri
