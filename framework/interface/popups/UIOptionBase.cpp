/*
 * Connects the widgets of an options popup with settings that live elsewhere. A click on sound,
 * music or frame rate changes only the setting, and the popup hears of it through the observers
 * that OnStart registers and OnDestroy removes. A setting changed from another place therefore
 * reaches the popup by the same path.
 */
#include "framework/interface/popups/UIOptionBase.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/interface/sound/SoundObjectBase.h"
#include "framework/services/cloud/CloudManager.h"

namespace Zentri {

using enum SoundObjectBase::TYPE;

void UIOptionBase::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    // Only y goes back to 0, so contents that were scrolled up or down start from there again.
    if (m_rtContents) m_rtContents->SetAnchoredPosition({m_rtContents->AnchoredPosition().x, 0});
}

void UIOptionBase::OnClickSound() {
    // Sound, music and frame rate each have a handler that turns the setting over and one that
    // sets it; the first works out the opposite and calls the second.
    OnClickSound(!SoundObjectBase::IsOn(SOUNDS));
}

void UIOptionBase::OnClickSound(bool argOn) {
    SoundObjectBase::SetOn(SOUNDS, argOn);
}

void UIOptionBase::OnClickMusic() {
    OnClickMusic(!SoundObjectBase::IsOn(MUSIC));
}

void UIOptionBase::OnClickMusic(bool argOn) {
    SoundObjectBase::SetOn(MUSIC, argOn);
}

void UIOptionBase::OnClickFrameRate() {
    // Anything below the high rate counts as low: with 60 and 30 as the rates, 30 and a stray 45
    // go to 60, and 60 goes to 30.
    OnClickFrameRate(FrameRateManager::currentFrameRate.value() < m_iFrameRateHigh);
}

void UIOptionBase::OnClickFrameRate(bool argHigh) {
    FrameRateManager::currentFrameRate.SetValue(argHigh ? m_iFrameRateHigh : m_iFrameRateLow);
}

void UIOptionBase::OnClickSave() {
    CloudManager::AskSaveCloud();
}

void UIOptionBase::OnClickLoad() {
    CloudManager::AskLoadCloud();
}

void UIOptionBase::OnChangedLanguage(StringLocalizer::LANGUAGE newLanguage) {
    if (m_txtLanguage) m_txtLanguage->SetText(StringLocalizer::GetLanguageName(newLanguage));
}

void UIOptionBase::Describe(Engine::Description& d) {
    using TurnOver = void (UIOptionBase::*)();
    using Set = void (UIOptionBase::*)(bool);

    UIPopupGlobal::Describe(d);
    d.Field("m_togSound", m_togSound);
    d.Field("m_togMusic", m_togMusic);
    d.Field("m_togFrame", m_togFrame);
    d.Field("m_iFrameRateHigh", m_iFrameRateHigh);
    d.Field("m_iFrameRateLow", m_iFrameRateLow);
    d.Field("m_txtLanguage", m_txtLanguage);
    d.Field("m_rtContents", m_rtContents);
    // The cast picks the overload: the one without an argument goes out as OnClickSound, the one
    // with a bool as SetSound, and likewise for music and frame rate.
    d.Handler("OnClickSound", static_cast<TurnOver>(&UIOptionBase::OnClickSound));
    d.Handler("OnClickMusic", static_cast<TurnOver>(&UIOptionBase::OnClickMusic));
    d.Handler("OnClickFrameRate", static_cast<TurnOver>(&UIOptionBase::OnClickFrameRate));
    d.Handler("SetSound", static_cast<Set>(&UIOptionBase::OnClickSound));
    d.Handler("SetMusic", static_cast<Set>(&UIOptionBase::OnClickMusic));
    d.Handler("SetFrameRate", static_cast<Set>(&UIOptionBase::OnClickFrameRate));
    d.Handler("OnClickLanguage", &UIOptionBase::OnClickLanguage);
    d.Handler("OnClickRecord", &UIOptionBase::OnClickRecord);
    d.Handler("OnClickSave", &UIOptionBase::OnClickSave);
    d.Handler("OnClickLoad", &UIOptionBase::OnClickLoad);
    d.Handler("OnClickCoupon", &UIOptionBase::OnClickCoupon);
}

void UIOptionBase::OnStart() {
    OnSound(SoundObjectBase::IsOn(SOUNDS));
    OnMusic(SoundObjectBase::IsOn(MUSIC));
    SoundObjectBase::AddObserver(SOUNDS, {this, &UIOptionBase::OnSound});
    SoundObjectBase::AddObserver(MUSIC, {this, &UIOptionBase::OnMusic});
    FrameRateManager::currentFrameRate.AddObserver({this, &UIOptionBase::OnFrameRate}, true);
    StringLocalizer::onLanguage.Add({this, &UIOptionBase::OnChangedLanguage});
    OnChangedLanguage(StringLocalizer::currentLanguage());
    // Comes last, once the observers are registered and the first values are passed on.
    CloseSilently();
}

void UIOptionBase::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    // The sources are static and outlive the popup, so each observer added in OnStart is removed
    // here with the same object and method. A new one needs a line in both.
    SoundObjectBase::DelObserver(SOUNDS, {this, &UIOptionBase::OnSound});
    SoundObjectBase::DelObserver(MUSIC, {this, &UIOptionBase::OnMusic});
    FrameRateManager::currentFrameRate.DelObserver({this, &UIOptionBase::OnFrameRate});
    StringLocalizer::onLanguage.Delete({this, &UIOptionBase::OnChangedLanguage});
}

}  // namespace Zentri
