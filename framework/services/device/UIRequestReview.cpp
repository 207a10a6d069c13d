/*
 * Counts the requests for a review and turns some of them into a prompt, shown by a listener or
 * else by the yes/no popup. OnStart copies the scene's fields into statics, which lets
 * RequestStoreReview work without an instance. While MARKET_URL is empty, or once the stored flag
 * is set, requests return uncounted.
 */
#include "framework/services/device/UIRequestReview.h"

#include "framework/interface/popups/UIPopupYesNo.h"
#include "framework/services/device/LinkPolicy.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {

void UIRequestReview::RequestStoreReview() {
    if (MARKET_URL.empty() || EncryptPrefs::GetBool(PREFS_KEY_REVIEW)) return;
    // With an interval of 5, four requests stop here and the fifth goes on. An interval of 1 or
    // less prompts on every request.
    if (++s_iCurrentCheckCount < s_iRepeatInterval) return;
    s_iCurrentCheckCount = 0;
    if (onRequestStoreReview.Call(&OnClickReview)) return;
    UIPopupYesNo::RequestOpen(s_szReviewTitle, s_szReviewMessage, &OnClickReview, nullptr);
}

// A link that is refused, or that the system could not open, is no review, so the player is asked again later.
void UIRequestReview::OnClickReview() {
    if (OpenLink(MARKET_URL)) EncryptPrefs::SetBool(PREFS_KEY_REVIEW, true);
}

void UIRequestReview::Describe(Engine::Description& d) {
    d.Field("m_szUrlAppStore", m_szUrlAppStore);
    d.Field("m_szUrlGooglePlay", m_szUrlGooglePlay);
    d.Field("m_iRepeatInterval", m_iRepeatInterval);
    d.Field("m_szReviewTitle", m_szReviewTitle);
    d.Field("m_szReviewMessage", m_szReviewMessage);
}

void UIRequestReview::OnStart() {
    MARKET_URL = m_szUrlGooglePlay;
    s_iRepeatInterval = m_iRepeatInterval;
    s_szReviewTitle = m_szReviewTitle;
    s_szReviewMessage = m_szReviewMessage;
}

}  // namespace Zentri
