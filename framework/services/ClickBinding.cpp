/*
 * Connects a button's click to a component's handler, looked up by name while binding, so an
 * unknown name fails here and not at the first click.
 */
#include "framework/services/ClickBinding.h"

#include "engine/ui/Button.h"

namespace Zentri {

void BindClick(Engine::Button* button, Engine::Component& target, std::string_view handler, OtherListeners others) {
    if (!button) return;
    if (others == OtherListeners::Remove) button->OnClick.RemoveAll();
    if (button->OnClick.IsBoundTo(handler)) return;
    const Engine::Description::NamedHandler* named = target.GetDescription().FindHandler(handler);
    Engine::Require(named, std::string(target.TypeName()) + " has no handler " + std::string(handler));
    // Holds a handle, tested at each click, because the button may outlive the target.
    button->OnClick.Add([named, component = Engine::Handle(&target)] {
        if (component) named->call(*component, {});
    });
}

}  // namespace Zentri
