/*
 * Keeps one on/off switch for each sound type and passes changes to the players that follow it. A
 * player looks up its switch on creation, takes over the stored state and then listens until it is
 * destroyed. The switches are static, so all players of a type share one.
 */
#include "framework/interface/sound/SoundObjectBase.h"

#include "engine/scene/Application.h"
#include "platform/Preferences.h"

namespace Zentri {

bool SoundObjectBase::Setting::isOn() const {
    return Engine::Device().preferences->GetInt(typeName, 1) > 0;
}

void SoundObjectBase::Setting::SetIsOn(bool on) {
    if (on == isOn()) return;
    Engine::Device().preferences->SetInt(typeName, on ? 1 : 0);
    // Called after storing, so an observer that asks isOn gets the new state.
    onToggle.Call(on);
}

SoundObjectBase::Setting* SoundObjectBase::Get(TYPE eType) {
    // The enum's values index s_settings, so both must keep the same order. A negative value turns
    // into a huge index and fails the bounds check as well.
    const auto index = static_cast<std::size_t>(eType);
    return index < s_settings.size() ? &s_settings[index] : nullptr;
}

bool SoundObjectBase::IsOn(TYPE eType) {
    const Setting* setting = Get(eType);
    return setting && setting->isOn();
}

void SoundObjectBase::SetOn(TYPE eType, bool bOn) {
    if (Setting* setting = Get(eType)) setting->SetIsOn(bOn);
}

void SoundObjectBase::AddObserver(TYPE eType, const EventEx::On<bool>& onToggleSound) {
    if (Setting* setting = Get(eType)) setting->onToggle.Add(onToggleSound);
}

void SoundObjectBase::DelObserver(TYPE eType, const EventEx::On<bool>& onToggleSound) {
    if (Setting* setting = Get(eType)) setting->onToggle.Delete(onToggleSound);
}

void SoundObjectBase::ManualSetting(bool argIsOn) {
    // Only observers hear this; isOn goes on returning the stored state, which RestoreSetting
    // later sends out.
    for (const Setting& setting : s_settings) setting.onToggle.Call(argIsOn);
}

void SoundObjectBase::RestoreSetting() {
    for (const Setting& setting : s_settings) setting.onToggle.Call(setting.isOn());
}

void SoundObjectBase::Describe(Engine::Description& d) {
    RegisteredComponent::Describe(d);
    d.Field("m_szName", m_szName);
    d.Field("m_eType", m_eType);
}

void SoundObjectBase::OnCreate() {
    RegisteredComponent::OnCreate();
    m_setting = Get(m_eType);
    if (!m_setting) return;
    // The event reports changes only, so the present state has to be applied by hand.
    OnToggleSound(m_setting->isOn());
    m_setting->onToggle.Add({this, &SoundObjectBase::OnToggleSound});
}

void SoundObjectBase::OnDestroy() {
    RegisteredComponent::OnDestroy();
    if (m_setting) m_setting->onToggle.Delete({this, &SoundObjectBase::OnToggleSound});
}

}  // namespace Zentri
