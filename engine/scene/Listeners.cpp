/*
 * Resolves the handler names in scene data to targets once, at reading, so that Call needs no
 * lookup by name. Types are checked at reading too, against a sample of the event's value, and
 * Call relies on that when it unpacks the argument.
 */
#include "engine/scene/Listeners.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

void Bindings::Read(const Data& data, SceneObject* owner, const Argument& sample) {
    m_Bindings.clear();
    // A single binding is treated as a list of one, and null goes through Items() like a list.
    for (const Data& item : data.IsList() || data.IsNull() ? data.Items() : std::span(&data, 1)) {
        m_Bindings.push_back(ReadBinding(item, owner, sample));
    }
}

Bindings::Binding Bindings::ReadBinding(const Data& data, SceneObject* owner, const Argument& sample) {
    if (data.IsMap()) data.AllowOnly({"Target", "Call", "With"});
    const Data* target = data.IsMap() ? data.Find("Target") : nullptr;
    const Data* with = data.IsMap() ? data.Find("With") : nullptr;
    const std::string& name = (data.IsMap() ? data.At("Call") : data).Text();

    SceneObject* object = target ? ReadValue<Handle<SceneObject>>(*target, owner).Get() : owner;
    // SetActive belongs to the object, not to a component, so it is caught before the search and
    // stored with a null handler. Without `With` the event must carry a bool, since Call takes one
    // out with std::get.
    if (object && name == "SetActive") {
        if (!with && !std::holds_alternative<bool>(sample)) data.Fail("'SetActive' expects 'With'");
        return {object, nullptr, with ? Argument(with->Bool()) : Argument()};
    }

    // A given target is searched alone; otherwise the search climbs from the owner through its
    // parents, and the first component with the handler wins. A null target skips the loop and
    // ends in the failure below.
    for (; object; object = target ? nullptr : object->Parent()) {
        for (Component* component : object->GetComponents<Component>()) {
            const Description::NamedHandler* handler = component->GetDescription().FindHandler(name);
            if (!handler) continue;
            if (with && !handler->accepts) with->Fail(fmt::format("'{}' takes no argument", name));
            // A handler without a parameter has a null `accepts` and can listen to an event of any
            // type.
            if (!with && handler->accepts && !handler->accepts(sample)) {
                data.Fail(fmt::format("'{}' expects 'With'", name));
            }
            return {component, handler, with ? handler->readArgument(*with) : Argument()};
        }
    }
    data.Fail(fmt::format("unknown handler '{}'; expected one of a component {}", name,
                          target ? "on the target" : "on this object or above it"));
}

void Bindings::CopyFrom(const Bindings& other) {
    m_Bindings = other.m_Bindings;
    for (Binding& binding : m_Bindings) CopyValue(binding.target, binding.target);
}

bool Bindings::IsBoundTo(std::string_view handler) const {
    return std::ranges::any_of(m_Bindings, [&](const Binding& binding) {
        return (binding.handler ? binding.handler->name : "SetActive") == handler;
    });
}

void Bindings::Call(const Argument& value) const {
    for (const Binding& binding : m_Bindings) {
        // The target may have gone since the binding was read; its binding is then passed over.
        if (!binding.target) continue;
        // An empty `with` means that the data fixed no argument, so the event's own value is
        // passed on.
        const Argument& argument = std::holds_alternative<std::monostate>(binding.with) ? value : binding.with;
        // The handler tells what the target is: a Component when it is set, a SceneObject when it
        // is null. The casts depend on ReadBinding keeping the two in step.
        if (binding.handler) {
            binding.handler->call(static_cast<Component&>(*binding.target), argument);
        } else {
            static_cast<SceneObject&>(*binding.target).SetActive(std::get<bool>(argument));
        }
    }
}

}  // namespace Engine
