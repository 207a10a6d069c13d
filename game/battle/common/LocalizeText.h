#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessary {

// Keeps the text on its object in the account's language.
class LocalizeText : public Engine::Component {
public:
    std::string Text_Korean;
    std::string Text_English;

    void Describe(Engine::Description& d) override;
    void OnEnable() override;

private:
    Engine::Routine CoObserveLanguage();
    void Write();

    bool m_IsObserving = false;
};

}  // namespace Tessary
