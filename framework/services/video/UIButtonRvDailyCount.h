#pragma once

#include "framework/services/cloud/CloudDailyValue.h"
#include "framework/services/video/UIButtonRV.h"

namespace Zentri {

// A video button that also shows how much of a daily allowance is left, and when it is filled again.
class UIButtonRvDailyCount : public UIButtonRV {
public:
    static constexpr char SYMBOL_CUR_VALUE[] = "CUR_VALUE";
    static constexpr char SYMBOL_MAX_VALUE[] = "MAX_VALUE";

    Engine::Handle<Engine::SceneObject> m_objInCount;
    Engine::Handle<Engine::SceneObject> m_objNoCount;
    Engine::Handle<Engine::Text> m_txtRemainCount;
    std::string m_szRemainCountFormat = "CUR_VALUE/MAX_VALUE";
    Engine::Handle<Engine::Text> m_txtInitTime;
    Engine::Handle<Engine::Button> m_btnInCount;
    Engine::Listeners<> m_eventOnInCount;

    // Null is ignored.
    void SetDailyValue(CloudDailyObEncInt* dailyCount);

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReleaseDailyValue();
    void OnCount(const ObEncInt& count);
    void OnRemainInit(const ObEncInt& seconds);
    // Nothing shows the cool time.
    void OnRemainCool(const ObEncInt&) {}

    Engine::Handle<CloudDailyObEncInt> m_dailyCount;
};

}  // namespace Zentri
