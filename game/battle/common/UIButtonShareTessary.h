#pragma once

#include "framework/services/sharing/UIButtonShare.h"

namespace Tessary {

// Shares the game's own words, in the account's language.
class UIButtonShareTessary : public Zentri::UIButtonShare {
public:
    std::string Message;
    std::string Message_Eng;
    std::string Subject;
    std::string Subject_Eng;
    std::string Title;
    std::string Title_Eng;

    static const std::string& MARKET_URL();

    void OnClickShare() override;

    void Describe(Engine::Description& d) override;
    void OnStart() override;

private:
    void TakeLanguage();
};

}  // namespace Tessary
