#pragma once

#include "framework/core/behaviours/ObjectToggle.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "framework/interface/popups/UIPopupGlobal.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Zentri {

// Holds the scene's UIButtonLanguage buttons.
class UIPopupLanguage : public UIPopupGlobal<UIPopupLanguage> {
public:
    void OnStart() override { CloseSilently(); }
};

// The options that every game has: effects, music, frame rate, language, backup and restore.
class UIOptionBase : public UIPopupGlobal<UIOptionBase> {
public:
    using UIPopupGlobal::Open;
    // Also scrolls back to the top.
    void Open(EventEx::On<> onClose) override;

    // Each turns its switch over, or sets it. Scene data calls the setting forms SetSound, SetMusic and SetFrameRate.
    void OnClickSound();
    void OnClickSound(bool argOn);
    void OnClickMusic();
    void OnClickMusic(bool argOn);
    void OnClickFrameRate();
    void OnClickFrameRate(bool argHigh);

    void OnClickLanguage() { UIPopupLanguage::RequestOpen(nullptr); }
    void OnClickRecord() { CloseSilently(); }
    virtual void OnClickSave();
    virtual void OnClickLoad();
    virtual void OnClickCoupon() { CloseSilently(); }

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSound(bool bOn) { m_togSound.SetToggle(bOn); }
    void OnMusic(bool bOn) { m_togMusic.SetToggle(bOn); }
    void OnFrameRate(int iFrameRate) { m_togFrame.SetToggle(iFrameRate < m_iFrameRateHigh); }
    void OnChangedLanguage(StringLocalizer::LANGUAGE newLanguage);

    ObjectToggle m_togSound;
    ObjectToggle m_togMusic;
    ObjectToggle m_togFrame;  // on while the rate is low
    int m_iFrameRateHigh = 60;
    int m_iFrameRateLow = 30;
    Engine::Handle<Engine::Text> m_txtLanguage;
    Engine::Handle<Engine::RectTransform> m_rtContents;
};

}  // namespace Zentri
