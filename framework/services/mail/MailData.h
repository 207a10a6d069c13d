/*
 * Holds the records of mail and coupons, with read-only interfaces for mail and attachments.
 * MailData answers IMailData from its public fields, while CouponData offers similar getters
 * without an interface. The checks on dates take the present time from the caller, so the records
 * read no clock and one moment can serve a whole list.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/time/DateTimeExtensions.h"

// What a server sends to a player: mail and coupons, each with attachments.
namespace Zentri {

enum class MAIL_TYPE { NORMAL, HIDDEN };

// A key with its value, both as text. What they mean is left to the reader of the attachment.
class IAttachment {
public:
    virtual const std::string& key() const = 0;
    virtual const std::string& value() const = 0;

protected:
    // Protected and not virtual, so nobody can delete through this interface: a holder of the
    // pointer never owns the attachment.
    ~IAttachment() = default;
};

// A view that lasts as long as the record it was taken from.
using Attachments = std::vector<const IAttachment*>;

struct AttachmentData final : IAttachment {
    std::string m_szKey;
    std::string m_szValue;

    const std::string& key() const override { return m_szKey; }
    const std::string& value() const override { return m_szValue; }
};

class IMailData {
public:
    virtual int ID() const = 0;
    virtual MAIL_TYPE type() const = 0;
    virtual const std::string& title() const = 0;
    virtual const std::string& body() const = 0;
    virtual DateTime sendTime() const = 0;
    virtual DateTime expireTime() const = 0;
    virtual int expireHours() const = 0;
    virtual Attachments attachments() const = 0;

protected:
    // As with IAttachment, mail cannot be deleted through the interface.
    ~IMailData() = default;
};

struct MailData final : IMailData {
    using AttachmentData = Zentri::AttachmentData;

    int m_iID = 0;
    MAIL_TYPE m_eType = MAIL_TYPE::NORMAL;
    std::string m_szTitle;
    std::string m_szBody;
    std::string m_szTargetUserID;
    // Mail whose send time was never set counts as reserved, because its date lies beyond any
    // ordinary present time.
    DateTimeExtensions::JsonData m_dateSendMail = DateTimeExtensions::JsonData::MaxValue;
    // Zero or less means that the mail does not expire.
    int m_iExpireHours = 0;
    std::vector<AttachmentData> m_lstAttachments;

    int ID() const override { return m_iID; }
    MAIL_TYPE type() const override { return m_eType; }
    const std::string& title() const override { return m_szTitle; }
    const std::string& body() const override { return m_szBody; }
    const std::string& targetUserID() const { return m_szTargetUserID; }
    DateTime sendTime() const override { return m_dateSendMail; }
    // The last date there is for mail that never expires.
    DateTime expireTime() const override;
    int expireHours() const override { return m_iExpireHours; }
    Attachments attachments() const override;
    // The records themselves, without the new vector of pointers that attachments() builds at each
    // call.
    const std::vector<AttachmentData>& attachmentData() const { return m_lstAttachments; }

    // The last moment still counts as valid: mail sent at 10:00 with 2 hours is expired only after
    // 12:00.
    bool IsExpired(DateTime now) const { return now > expireTime(); }
    // It is not to be delivered yet.
    bool IsReserved(DateTime now) const { return sendTime() > now; }
};

struct CouponData {
    using AttachmentData = Zentri::AttachmentData;

    std::string m_szID;
    std::string m_szName;
    std::string m_szTargetUserID;
    // The two defaults span all dates, so a coupon without dates is available at any time.
    DateTimeExtensions::JsonData m_dateStart = DateTimeExtensions::JsonData::MinValue;
    DateTimeExtensions::JsonData m_dateEnd = DateTimeExtensions::JsonData::MaxValue;
    std::vector<AttachmentData> m_lstAttachments;

    const std::string& ID() const { return m_szID; }
    const std::string& name() const { return m_szName; }
    const std::string& targetUserID() const { return m_szTargetUserID; }
    DateTime startTime() const { return m_dateStart; }
    DateTime endTime() const { return m_dateEnd; }
    Attachments attachments() const;

    // Both ends belong to the period.
    bool IsAvailable(DateTime now) const { return startTime() <= now && now <= endTime(); }
};

}  // namespace Zentri
