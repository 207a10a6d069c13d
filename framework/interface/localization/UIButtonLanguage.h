#pragma once

#include "framework/interface/localization/StringLocalizer.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zentri {

// One button of a language choice. It is marked while its language is the current one.
class UIButtonLanguage : public Engine::Component {
public:
    void OnClick() { StringLocalizer::SetCurrentLanguage(m_language); }

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnChangedLanguage(StringLocalizer::LANGUAGE newLanguage);

    StringLocalizer::LANGUAGE m_language = StringLocalizer::LANGUAGE::KOREAN;
    Engine::Handle<Engine::Text> m_txtLanguage;
    Engine::Handle<Engine::Image> m_imgBackground;
    Engine::Color m_colSelected = Engine::Color::Blue;
    Engine::Color m_colNormal = Engine::Color::Grey;
    Engine::Handle<Engine::SceneObject> m_objSelected;
};

}  // namespace Zentri
