#pragma once

#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// Turns every so many requests into a prompt to rate the game, until the player has followed the link.
class UIRequestReview : public Engine::Component {
public:
    static constexpr char PREFS_KEY_REVIEW[] = "PREFS_KEY_REVIEW";

    // A listener prompts in place of the yes/no popup, and calls the action on a yes.
    static inline EventEx::Type<EventEx::On<>> onRequestStoreReview;

    std::string m_szUrlAppStore;
    std::string m_szUrlGooglePlay = Engine::Application::Setting("marketUrl");
    int m_iRepeatInterval = 5;
    std::string m_szReviewTitle = "Did you enjoy the game?";
    std::string m_szReviewMessage = "Please rate the game";

    static void RequestStoreReview();
    static void OnClickReview();

    void Describe(Engine::Description& d) override;
    void OnStart() override;

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::string MARKET_URL;
    static inline int s_iRepeatInterval = 0;
    static inline std::string s_szReviewTitle;
    static inline std::string s_szReviewMessage;
    static inline int s_iCurrentCheckCount = 0;
};

}  // namespace Zentri
