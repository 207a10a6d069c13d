#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zentri {

// Makes its object's button share a message and the game's store link.
class UIButtonShare : public Engine::Component {
public:
    static constexpr char EventShareApp[] = "ShareApp";
    static constexpr char ParameterShareType[] = "ShareType";
    static constexpr char ParameterButtonName[] = "ButtonName";

    std::string m_szShareUrlAndroid;
    std::string m_szShareUrlOneStore;
    std::string m_szShareUrlIPhone;
    // These three are text ids.
    std::string m_szShareText;
    std::string m_szShareSubject;
    std::string m_szChooserTitle;
    std::string m_szLogValue;

    void Initialize(std::string szText, std::string szSubject, std::string szTitle, const std::string& szShareUrl);
    const std::string& shareUrl() const { return m_szShareUrlAndroid; }
    virtual void OnClickShare();

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

}  // namespace Zentri
