/*
 * Writes looked-up texts into widgets and writes them again on each onLanguage. SetTextID only
 * keeps the id until OnStart, which makes the first write and subscribes; later ids are written at
 * once. The TextEx setters find the component on the widget's object or add it, so their callers
 * need nothing but the widget.
 */
#include "framework/interface/localization/UILocalizedText.h"

#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"

namespace Zentri {
namespace {

UILocalizedText* FindLocalizer(const Engine::Text* text) {
    return text ? text->Owner().GetComponent<UILocalizedText>() : nullptr;
}

UILocalizedText& LocalizerOf(const Engine::Text& text) {
    UILocalizedText* found = FindLocalizer(&text);
    return found ? *found : text.Owner().AddComponent<UILocalizedText>();
}

}  // namespace

void UILocalizedText::SetTextID(std::string szTextID) {
    // The defaults are taken first, or a later OnCreate could replace an empty id by the widget's
    // own text.
    TakeDefaults();
    m_textID = std::move(szTextID);
    if (m_isStarted) OnLanguage(StringLocalizer::currentLanguage());
}

void UILocalizedText::Clear() {
    TakeDefaults();
    // With the id kept, the next change of language would write the old text back.
    m_textID.clear();
    m_szFormat.clear();
    if (m_txtLocalized) m_txtLocalized->SetText("");
}

void UILocalizedText::Describe(Engine::Description& d) {
    d.Field("m_textID", m_textID);
    d.Field("m_txtLocalized", m_txtLocalized);
    d.Field("m_szFormat", m_szFormat);
    d.Field("m_bRemoveNewLine", m_bRemoveNewLine);
    d.Handler("SetTextID", &UILocalizedText::SetTextID);
}

void UILocalizedText::OnStart() {
    m_isStarted = true;
    // Read before OnLanguage, which may set another font.
    if (m_txtLocalized) m_fontOriginal = m_txtLocalized->GetFont();
    OnLanguage(StringLocalizer::currentLanguage());
    StringLocalizer::onLanguage.Add({this, &UILocalizedText::OnLanguage});
}

void UILocalizedText::OnDestroy() {
    StringLocalizer::onLanguage.Delete({this, &UILocalizedText::OnLanguage});
}

// Code may write to a widget that has never been active, and so was never created.
void UILocalizedText::TakeDefaults() {
    if (std::exchange(m_HasDefaults, true)) return;
    if (!m_txtLocalized) m_txtLocalized = Owner().GetComponent<Engine::Text>();
    if (m_textID.empty() && m_txtLocalized) m_textID = m_txtLocalized->GetText();
}

void UILocalizedText::OnLanguage(StringLocalizer::LANGUAGE) {
    if (!m_txtLocalized) return;
    std::string text = StringLocalizer::GetLocalizedString(m_textID);
    // The pattern is itself looked up: if its text is Level {0} and the id gives 7, the widget
    // shows Level 7.
    if (!m_szFormat.empty()) text = Format(StringLocalizer::GetLocalizedString(m_szFormat), text);
    // This follows the format, so breaks in the pattern go too. Nothing takes their place: a break
    // between a and b leaves ab.
    if (m_bRemoveNewLine) std::erase(text, '\n');
    m_txtLocalized->SetText(std::move(text));

    Engine::Font* font = StringLocalizer::currentDefaultFont();
    m_txtLocalized->SetFont(font ? font : m_fontOriginal);
}

void TextEx::SetLocalizedText(Engine::Text* compText, const std::string& szTextID) {
    SetLocalizedTextFormat(compText, szTextID, "");
}

void TextEx::SetLocalizedTextFormat(Engine::Text* compText, const std::string& szTextID, const std::string& szFormat) {
    if (!compText) return;
    UILocalizedText& localized = LocalizerOf(*compText);
    // Set before SetTextID, which may write at once. An empty format also ends an earlier one.
    localized.m_szFormat = szFormat;
    localized.SetTextID(szTextID);
}

void TextEx::SetLocalizedTextOneLine(Engine::Text* compText, const std::string& szTextID) {
    if (compText) LocalizerOf(*compText).m_bRemoveNewLine = true;
    SetLocalizedText(compText, szTextID);
}

std::string TextEx::GetTextID(const Engine::Text* compText) {
    const UILocalizedText* localized = FindLocalizer(compText);
    return localized ? localized->textID() : std::string();
}

void TextEx::ClearText(Engine::Text* compText) {
    if (UILocalizedText* localized = FindLocalizer(compText)) {
        // A localized widget is cleared through its component, so the id goes along with the text.
        localized->Clear();
    } else if (compText) {
        compText->SetText("");
    }
}

void UITextVersion::OnStart() {
    if (auto* text = Owner().GetComponent<Engine::Text>())
        text->SetText(Format(textFormat, Engine::Application::Version()));
}

}  // namespace Zentri
