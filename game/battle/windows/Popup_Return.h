#pragma once

#include "engine/scene/Time.h"
#include "framework/interface/popups/UIPopupPause.h"

namespace Tessary {

// Holds the game for a player who returns after a long absence. It leaves the time factors to the windows below it,
// so closing it brings back whatever they have asked for.
class Popup_Return : public Zentri::UIPopupPause {
public:
    // The idle panel, the wait after a pause and the slow motion go on in real time, and each sets the time scale.
    void OnLateFrame() override {
        if (isOpend()) Engine::Time::SetScale(0);
    }
};

}  // namespace Tessary
