/*
 * Plays a rewarded video as a countdown: loading succeeds at once, showing uses up that load, and
 * when the clock reaches zero the reward is reported before the close. A close before then reports
 * no reward. Events go to the listener through the callback thread.
 */
#include "platform/desktop/CardVideo.h"

#include <algorithm>

namespace Platform {

void CardVideo::Load(const Request&) {
    m_Loaded = true;
    Report(Event::Loaded);
}

void CardVideo::Show() {
    if (!m_Loaded || IsShowing()) return;
    m_Loaded = false;
    m_SecondsLeft = Length;
    Report(Event::Opening);
    Report(Event::Started);
}

void CardVideo::Advance(double seconds) {
    if (!IsShowing()) return;
    m_SecondsLeft = std::max(m_SecondsLeft - seconds, 0.0);
    if (IsShowing()) return;
    Report(Event::Rewarded);
    Report(Event::Closed);
}

void CardVideo::Close() {
    if (!IsShowing()) return;
    m_SecondsLeft = 0;
    Report(Event::Closed);
}

void CardVideo::Report(Event event) {
    // The listener is captured by copy, so replacing it leaves a callback already under way
    // untouched.
    if (m_Listener) m_Callbacks.Run([listener = m_Listener, event] { listener(event); });
}

void CardAdvertising::AskConsent(const std::string&, std::optional<Consent> preset,
                                 std::function<void(const std::string&)> done) {
    m_Consent = preset.value_or(Consent::NonPersonalized);
    m_Callbacks.Run([done = std::move(done)] { done("nothing is collected"); });
}

}  // namespace Platform
