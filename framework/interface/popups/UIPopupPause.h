#pragma once

#include "framework/interface/popups/UIPopupBase.h"

namespace Zentri {

// Opens when the application returns after a long absence.
class UIPopupPause : public UIPopupBase {
public:
    virtual void OnTimeOut() { Open(); }
    // Watching a video is no absence.
    void OnClosedRewardVideo() { CloseSilently(); }

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Zentri
