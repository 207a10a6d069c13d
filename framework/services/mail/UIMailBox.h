#pragma once

#include <limits>

#include "framework/core/components/ChildMaker.h"
#include "framework/interface/popups/UIPopupGlobal.h"
#include "framework/services/mail/ServerHooks.h"

namespace Engine {
class Button;
class Slider;
class Text;
}  // namespace Engine

namespace Zentri {

// One mail in the list. It counts down to the mail's expiry, and then hides. Each widget may be missing.
class UIMailBoxItem : public Engine::Component {
public:
    Engine::Handle<Engine::Text> m_txtTitle;
    Engine::Handle<Engine::Text> m_txtBody;
    Engine::Handle<Engine::Text> m_txtSendTime;
    Engine::Handle<Engine::Text> m_txtExpireTime;
    Engine::Handle<Engine::Button> m_btnRecv;
    Engine::Handle<Engine::Slider> m_sliderExpireTime;
    Engine::Handle<Engine::SceneObject> m_objExpireTime;

    bool isExistExpireTime() const { return m_objExpireTime && m_objExpireTime->IsActive(); }

    // Null empties the item.
    virtual void Initialize(const IMailData* mail);
    virtual void SetSendTime(DateTime newTime);
    virtual void SetExpireTime(int hours);
    virtual void SetAttachment(const Attachments& /*attachments*/) {}
    virtual void OnClickRecv() { CloudMailBox::RequestRecvMail(m_iMailID); }

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void RefreshRemainTime();

    int m_iMailID = 0;
    DateTime m_dateExpire = DateTime::MaxValue;
    int m_iRemainSec = std::numeric_limits<int>::max();
};

// Lists the player's mail, with a T for each.
template <class T>
class UIMailBox : public UIPopupGlobal<UIMailBox<T>> {
    using Base = UIPopupGlobal<UIMailBox<T>>;

public:
    Engine::Handle<ChildMaker> m_mailItemMaker;

    using Base::Open;

    void Open(EventEx::On<> onClose) override {
        Base::Open(std::move(onClose));
        if (m_mailItemMaker) m_mailItemMaker->RestorePosition();
    }

    virtual void ListMails(const MailBox::Mails* newMails) {
        if (!newMails || !m_mailItemMaker) return;
        m_mailItemMaker->ClearChildren();
        for (const MailData* mail : *newMails) {
            if (T* item = mail ? m_mailItemMaker->CreateChild<T>() : nullptr) item->Initialize(mail);
        }
        m_mailItemMaker->BackupPosition();
    }

    virtual void OnUserMailList(const MailBox::Mails& list) { ListMails(&list); }

    void Describe(Engine::Description& d) override {
        Base::Describe(d);
        d.Field("m_mailItemMaker", m_mailItemMaker);
    }

    void OnStart() override { CloudMailBox::onUserMailList.Add({this, &UIMailBox::OnUserMailList}); }

    void OnDestroy() override {
        Base::OnDestroy();
        CloudMailBox::onUserMailList.Delete({this, &UIMailBox::OnUserMailList});
    }
};

// The box of plain items, under a name that scene data can write.
class UIPlainMailBox final : public UIMailBox<UIMailBoxItem> {};

}  // namespace Zentri
