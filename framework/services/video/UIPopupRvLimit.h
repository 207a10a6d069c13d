#pragma once

#include <string>

#include "framework/core/text/TimeFormat.h"
#include "framework/interface/popups/UIPopupBase.h"

namespace Engine {
class Text;
}

namespace Zentri {

// Opens when a video button is clicked inside the cool-down, and counts the rest of it down.
class UIPopupRvLimit : public UIPopupBase {
public:
    Engine::Handle<Engine::Text> m_txtLimitMessage;
    Engine::Handle<Engine::Text> m_txtRemainTime;

    // The message is that of UIButtonRV::GetRewardLimitText, and is empty until this is called.
    static void SetLimitMessageFormat(std::string argMessageFormat, const TimeFormat& argTimeFormat,
                                      const TimeFormat& argTimeFormatRemainSec);

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnFrame() override { RefreshRemainTime(); }
    void OnDestroy() override;

private:
    void OnLimitRewardedTime(int index, float coolEndTime);
    void RefreshRemainTime();

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::string s_szMessageFormat;
    static inline TimeFormat s_timeFormat = TimeFormat::EnglishFullText;
    static inline TimeFormat s_timeFormatRemainSec = TimeFormat::DefaultHours;

    float m_fCoolEndTime = 0;
    int m_iRemainSecs = -1;
};

}  // namespace Zentri
