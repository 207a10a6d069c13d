#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"

namespace Engine {

// Lets scene data listen for the overlaps of the collider on its object.
class ContactEvent : public Component {
public:
    Listeners<> OnContact;

    void Describe(Description& d) override { d.Field("OnContact", OnContact); }
    void OnTrigger(Collider&) override { OnContact.Invoke(); }
};

}  // namespace Engine
