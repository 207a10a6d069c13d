/*
 * Adapts objects to the platform at start-up, by hiding them or by setting their text.
 */
#include "game/battle/common/PlatformSwitch.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tessary {

void PlatformSwitch::Describe(Engine::Description& d) {
    d.Field("ActivateKind", ActivateKind);
}

void PlatformSwitch::OnCreate() {
    // Relies on the order of Kind: Global and Android stay, and IOS, which comes after them, is
    // hidden.
    if (ActivateKind > Kind::Android) Owner().SetActive(false);
}

void Perrinvale::UITextPlatforms::Describe(Engine::Description& d) {
    d.Field("Target", Target);
    d.Field("Text_Android", Text_Android);
    d.Field("Text_Onestroe", Text_Onestroe);
    d.Field("Text_IOS", Text_IOS);
}

void Perrinvale::UITextPlatforms::OnStart() {
    // An unset target falls back to the text on the same object; without either, nothing is
    // written.
    if (!Target) Target = Owner().GetComponent<Engine::Text>();
    if (Target) Target->SetText(CurrentText());
}

}  // namespace Tessary
