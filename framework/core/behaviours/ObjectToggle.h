#pragma once

#include "engine/scene/Listeners.h"
#include "framework/core/extensions/SceneObjectExtensions.h"

namespace Zentri {

// Shows one of two objects. Either may be missing.
struct ObjectToggle {
    Engine::Handle<Engine::SceneObject> m_objOn;
    Engine::Handle<Engine::SceneObject> m_objOff;

    void Describe(Engine::Description& d) {
        d.Field("m_objOn", m_objOn);
        d.Field("m_objOff", m_objOff);
    }

    void SetToggle(bool argIsOn) const {
        SceneObjectExtensions::SafeSetActive(m_objOn, argIsOn);
        SceneObjectExtensions::SafeSetActive(m_objOff, !argIsOn);
    }
};

using BoolEvent = Engine::Listeners<bool>;

// Tells one list of listeners a state, and another its opposite.
struct EventToggle {
    BoolEvent enabled;
    BoolEvent disabled;

    void Describe(Engine::Description& d) {
        d.Field("enabled", enabled);
        d.Field("disabled", disabled);
    }

    void Set(bool bOn) const {
        SetEnables(bOn);
        SetDisables(!bOn);
    }

    void SetEnables(bool bOn) const { enabled.Invoke(bOn); }
    void SetDisables(bool bOn) const { disabled.Invoke(bOn); }
};

}  // namespace Zentri
