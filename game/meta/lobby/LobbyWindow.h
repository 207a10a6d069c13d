#pragma once

#include "game/battle/windows/BaseWindow.h"

namespace Tessary {

// The screen between runs.
class LobbyWindow : public BaseWindow {
public:
    void Describe(Engine::Description& d) override;

    void OnClickStart();
};

}  // namespace Tessary
