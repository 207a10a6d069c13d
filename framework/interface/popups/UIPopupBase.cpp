/*
 * Shows and hides a panel by switching its root object on and off; the root's active state is the
 * only record of whether the popup is open. Opening stores the close callback, plays a sound and
 * may pause the game, while both ways of closing meet in Hide.
 */
#include "framework/interface/popups/UIPopupBase.h"

#include "framework/interface/sound/SoundManager.h"

namespace Zentri {

void UIPopupBase::Open(EventEx::On<> onClose) {
    m_onClose.Set(std::move(onClose));
    if (isOpend()) return;
    Root().SetActive(true);
    PlaySoundOpen();
    if (m_bPauseOnOpen) m_pauseHandler.Pause();
}

void UIPopupBase::Close() {
    Hide(true);
}

void UIPopupBase::CloseSilently() {
    Hide(false);
}

void UIPopupBase::Hide(bool withSound) {
    // A second close in a row ends here, so one opening never runs its callback twice.
    if (!isOpend()) return;
    Root().SetActive(false);
    if (withSound) PlaySoundClose();
    m_pauseHandler.Resume();
    // The callback may open this popup again: the root is inactive by now, so that Open runs in
    // full, and the pause it takes is not released by the line above.
    m_onClose.Call();
}

void UIPopupBase::PlaySoundOpen() {
    if (m_audioOpen) {
        PlaySound(m_audioOpen);
    } else if (m_bPlayDefaultSound && SoundManager::IsInstantiated()) {
        SoundManager::Instance()->PlayEffectOpen();
    }
}

void UIPopupBase::PlaySoundClose() {
    if (m_audioClose) {
        PlaySound(m_audioClose);
    } else if (m_bPlayDefaultSound && SoundManager::IsInstantiated()) {
        SoundManager::Instance()->PlayEffectClose();
    }
}

void UIPopupBase::PlaySound(const Engine::AudioClip* clip) {
    // The popup's own sound object goes before the manager and ignores the delay.
    if (m_soundObject) return m_soundObject->PlayOnce(clip);
    if (!SoundManager::IsInstantiated()) return;
    if (m_fOpenSoundDelay > 0) return SoundManager::Instance()->PlayEffectDelayed(clip, m_fOpenSoundDelay);
    SoundManager::Instance()->PlayEffect(clip);
}

void UIPopupBase::Describe(Engine::Description& d) {
    d.Field("m_szName", m_szName);
    d.Field("m_objRoot", m_objRoot);
    d.Field("m_soundObject", m_soundObject);
    d.Field("m_fOpenSoundDelay", m_fOpenSoundDelay);
    d.Field("m_audioOpen", m_audioOpen);
    d.Field("m_audioClose", m_audioClose);
    d.Field("m_bPlayDefaultSound", m_bPlayDefaultSound);
    d.Field("m_bPauseOnOpen", m_bPauseOnOpen);
    d.Handler("Open", static_cast<void (UIPopupBase::*)()>(&UIPopupBase::Open));
    d.Handler("Close", &UIPopupBase::Close);
    d.Handler("CloseSilently", &UIPopupBase::CloseSilently);
}

void UIPopupBase::OnDestroy() {
    m_onClose.DeleteAll();
    // Destruction does not pass through Hide, so a popup destroyed while open gives back its pause
    // here, and its callback is dropped without a call.
    m_pauseHandler.Resume();
}

}  // namespace Zentri
