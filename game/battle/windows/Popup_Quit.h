#pragma once

#include "game/battle/windows/BaseWindow.h"

namespace Tessary {

// Asks whether to leave the application. It stops time over whatever else is going on.
class Popup_Quit : public BaseWindow {
public:
    void Describe(Engine::Description& d) override;

    void Open() override;
    void Close() override;
    // The base time scale that closing restores.
    void SetOriTimeScale(float scale) { m_fOriTimeScale = scale; }

    void OnClickNo() { Close(); }
    void OnClickQuit();

private:
    float m_fOriTimeScale = 1;
};

}  // namespace Tessary
