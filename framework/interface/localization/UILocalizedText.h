#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/interface/localization/StringLocalizer.h"

namespace Engine {
class Text;
}

namespace Zentri {

// Keeps a text widget showing an id of the localization table. It writes nothing before its start.
class UILocalizedText : public Engine::Component {
public:
    // When not empty, the id of a pattern whose {0} receives the text.
    std::string m_szFormat;
    bool m_bRemoveNewLine = false;

    const std::string& textID() const { return m_textID; }
    void SetTextID(std::string szTextID);
    void Clear();

    void Describe(Engine::Description& d) override;
    void OnCreate() override { TakeDefaults(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    void TakeDefaults();
    void OnLanguage(StringLocalizer::LANGUAGE eCurrentLanguage);

    std::string m_textID;                         // the widget's own text when empty
    Engine::Handle<Engine::Text> m_txtLocalized;  // the one on this object when unset
    bool m_HasDefaults = false;
    bool m_isStarted = false;
    Engine::Font* m_fontOriginal = nullptr;
};

// Each adds a UILocalizedText where it needs one, and skips a missing widget.
namespace TextEx {

void SetLocalizedText(Engine::Text* compText, const std::string& szTextID);
void SetLocalizedTextFormat(Engine::Text* compText, const std::string& szTextID, const std::string& szFormat);
// The widget drops line breaks from then on.
void SetLocalizedTextOneLine(Engine::Text* compText, const std::string& szTextID);
std::string GetTextID(const Engine::Text* compText);
void ClearText(Engine::Text* compText);

}  // namespace TextEx

// Shows the application's version in the text widget on its object.
class UITextVersion : public Engine::Component {
public:
    std::string textFormat = "Version {0}";

    void Describe(Engine::Description& d) override { d.Field("textFormat", textFormat); }
    void OnStart() override;
};

}  // namespace Zentri
