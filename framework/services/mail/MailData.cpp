/*
 * Works out when mail expires and builds the attachment views of mail and coupons.
 */
#include "framework/services/mail/MailData.h"

namespace Zentri {
namespace {

Attachments ViewOf(const std::vector<AttachmentData>& list) {
    Attachments view;
    // The loop must bind by reference: the pointers lead into the record's own vector, so they
    // dangle once it reallocates.
    for (const AttachmentData& attachment : list) view.push_back(&attachment);
    return view;
}

}  // namespace

// A sum beyond the last date stops there.
DateTime MailData::expireTime() const {
    return m_iExpireHours > 0 ? sendTime().AddHours(m_iExpireHours) : DateTime::MaxValue;
}

Attachments MailData::attachments() const {
    return ViewOf(m_lstAttachments);
}

Attachments CouponData::attachments() const {
    return ViewOf(m_lstAttachments);
}

}  // namespace Zentri
