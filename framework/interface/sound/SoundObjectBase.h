#pragma once

#include <array>
#include <string>

#include "framework/core/components/RegisteredComponent.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// A player of the framework's sounds that follows the stored on/off switch of its type.
class SoundObjectBase : public RegisteredComponent {
public:
    enum class TYPE { NONE, MUSIC, SOUNDS };

    // One type's switch, kept in the plain preferences. It is on until it is turned off.
    struct Setting {
        std::string typeName;
        EventEx::Type<bool> onToggle;

        bool isOn() const;
        // A real change is stored and then announced.
        void SetIsOn(bool on);
    };

    // Null for a value that is no type.
    static Setting* Get(TYPE eType);
    static bool IsOn(TYPE eType);
    static void SetOn(TYPE eType, bool bOn);
    static void AddObserver(TYPE eType, const EventEx::On<bool>& onToggleSound);
    static void DelObserver(TYPE eType, const EventEx::On<bool>& onToggleSound);

    // Overrules every switch without storing anything, until RestoreSetting.
    static void ManualSetting(bool argIsOn);
    static void RestoreSetting();

    std::string BehaviourKey() const override { return m_szName; }
    virtual void OnToggleSound(bool bOn) = 0;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    TYPE m_eType = TYPE::SOUNDS;

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::array<Setting, 3> s_settings{{{"NONE"}, {"MUSIC"}, {"SOUNDS"}}};

    std::string m_szName;
    Setting* m_setting = nullptr;
};

}  // namespace Zentri
