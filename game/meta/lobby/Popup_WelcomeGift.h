#pragma once

#include "game/battle/windows/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Tessary {

// Gives points once, after the first run, and leads on to the free-skill research.
class Popup_WelcomeGift : public BaseWindow {
public:
    int WelcomeGiftPoint = 500;
    Engine::Handle<Engine::Text> Point;

    void Describe(Engine::Description& d) override;
    void Open() override;

    void OnClickOK();
};

}  // namespace Tessary
