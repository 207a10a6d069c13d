/*
 * Brings components in line with their state and finds their types by name. Refresh compares what
 * a component should be with what it is and calls the hooks for the difference; SetEnabled and
 * Finish change a flag and leave the rest to it. Registered types are static objects, one for each
 * class, so plain pointers to them last and identify them.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Fault.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::vector<const ComponentType*> s_Registered;

// A class template goes by its name without the arguments.
std::string_view WithoutNamespace(std::string_view name) {
    // The arguments go first, as they may hold colons too: "Game::Slot<Engine::Item>" becomes
    // "Slot".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

std::string_view Component::TypeName() const {
    return m_Type->name;
}

const Description& Component::GetDescription() const {
    return m_Type->describe(const_cast<Component&>(*this));
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    // Before creation only the flag is kept; the Refresh that creates the component reads it.
    if (m_Created) Refresh();
}

// Any hook may switch the object again, so each condition is read only when its turn comes.
void Component::Refresh() {
    const auto isActive = [this] { return m_Owner->IsActiveInHierarchy() && !m_Finished; };
    if (!m_Created && isActive()) {
        // The flag is set before the hook, so a nested Refresh cannot create twice. If OnCreate
        // disables the component, the test below sees it and OnEnable never runs.
        m_Created = true;
        Scene::Enrol(*this);
        Guarded(TypeName(), [this] { OnCreate(); });
    }
    if (m_Live != (m_Enabled && isActive())) {
        m_Live = !m_Live;
        if (m_Live && !m_Started) Scene::QueueStart(*this);
        Guarded(TypeName(), [this] { m_Live ? OnEnable() : OnDisable(); });
    }
    // Disabling the component alone leaves its routines running.
    if (!isActive()) StopAllRoutines();
}

void Component::Finish() {
    if (std::exchange(m_Finished, true)) return;
    // With m_Finished set the component counts as inactive, so a live one gets OnDisable before
    // OnDestroy.
    Refresh();
    if (m_Created) Guarded(TypeName(), [this] { OnDestroy(); });
    StopAllRoutines();
}

std::string ComponentType::NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void ComponentType::Register(const ComponentType& type) {
    if (std::ranges::find(s_Registered, &type) == s_Registered.end()) s_Registered.push_back(&type);
}

const ComponentType& ComponentType::Named(std::string_view name, const Data& where) {
    const ComponentType* found = nullptr;
    for (const ComponentType* type : s_Registered) {
        // A full name matches at once. A short one must be compared with every type, to notice a
        // second match.
        if (type->name == name) return *type;
        if (WithoutNamespace(type->name) != name) continue;
        if (found) where.Fail(fmt::format("'{}' is ambiguous; expected {} or {}", name, found->name, type->name));
        found = type;
    }
    if (found) return *found;

    std::vector<std::string_view> similar;
    for (const ComponentType* type : s_Registered) {
        const std::string_view known = WithoutNamespace(type->name);
        // The first three letters decide: "Butonn" suggests "Button".
        if (known.starts_with(name.substr(0, 3))) similar.push_back(known);
    }
    if (!similar.empty()) where.FailUnknown("component", name, similar);
    where.Fail(fmt::format("unknown component '{}'; expected the name of a registered class", name));
}

}  // namespace Engine
