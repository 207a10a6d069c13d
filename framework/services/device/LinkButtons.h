#pragma once

#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

// Buttons that lead out of the game. Where `m_button` is unset, it is the one on the same object.
namespace Zentri {

// Opens a store or web page.
class UIButtonLink : public Engine::Component {
public:
    std::string urlLinkGlobal;
    std::string urlLinkAndroid = Engine::Application::Setting("developerUrl");
    std::string urlLinkOneStore;
    std::string urlLinkIOS;

    const std::string& urlCurrentPlatform() const { return urlLinkAndroid.empty() ? urlLinkGlobal : urlLinkAndroid; }
    void OnClickLink();

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

// Opens the maker's page on a social network, in its application and on the web.
class UIButtonSocial : public Engine::Component {
public:
    enum class TYPE { FACEBOOK, INSTAGRAM };

    TYPE m_eType = TYPE::FACEBOOK;
    std::string m_szPageID;  // when empty, the setting "socialPage.TYPE"
    Engine::Handle<Engine::Button> m_button;

    // What stands before the page's id. Empty for a value that is no network.
    static std::string APP_URL(TYPE type);
    static std::string WEB_URL(TYPE type);

    void OnClick();
    static void OpenLink(const std::string& szAppLink, const std::string& szWebLink);

    void Describe(Engine::Description& d) override;
    void OnStart() override;
};

// Shows a leaderboard, signing the player in first when need be.
class UIButtonLeaderboard : public Engine::Component {
public:
    Engine::Handle<Engine::Button> m_button;
    std::string m_internalID;  // empty for all boards

    // Shows that board after the next sign-in.
    static void SubscribeEvent(const std::string& szPlatformID);
    static void OnSignedInChanged(bool isSignedIn);

    void OnButtonClicked();

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::string s_reqPlatformID;
};

}  // namespace Zentri
