/*
 * A click only asks StringLocalizer for the change, and the mark moves when onLanguage comes back
 * to the buttons, so it stays where it was if the table does not load.
 */
#include "framework/interface/localization/UIButtonLanguage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentri {

void UIButtonLanguage::Describe(Engine::Description& d) {
    d.Field("m_language", m_language);
    d.Field("m_txtLanguage", m_txtLanguage);
    d.Field("m_imgBackground", m_imgBackground);
    d.Field("m_colSelected", m_colSelected);
    d.Field("m_colNormal", m_colNormal);
    d.Field("m_objSelected", m_objSelected);
    d.Handler("OnClick", &UIButtonLanguage::OnClick);
}

void UIButtonLanguage::OnStart() {
    if (m_txtLanguage) m_txtLanguage->SetText(StringLocalizer::GetLanguageName(m_language));
    // The event may have been raised before this start, so the first mark is set by hand.
    OnChangedLanguage(StringLocalizer::currentLanguage());
    StringLocalizer::onLanguage.Add({this, &UIButtonLanguage::OnChangedLanguage});
}

void UIButtonLanguage::OnDestroy() {
    // Delete gets the same object and method as Add did, because onLanguage is static and outlives
    // the button.
    StringLocalizer::onLanguage.Delete({this, &UIButtonLanguage::OnChangedLanguage});
}

void UIButtonLanguage::OnChangedLanguage(StringLocalizer::LANGUAGE newLanguage) {
    const bool selected = newLanguage == m_language;
    if (m_imgBackground) m_imgBackground->SetColor(selected ? m_colSelected : m_colNormal);
    if (m_objSelected) m_objSelected->SetActive(selected);
}

}  // namespace Zentri
