#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"

namespace Zentri {

// One function bound to one target, or to none.
class CallbackEntry {
public:
    // The default is no target, as for a free function.
    struct Target {
        const void* address = nullptr;
        const std::type_info* type = nullptr;
        // Set for an Engine::Object. It also tells the target from a later object at the same address.
        Engine::Life life;
    };

    virtual ~CallbackEntry() = default;

    bool IsTargetGone() const { return m_Target.life != Engine::Life() && !m_Target.life.IsAlive(); }
    bool operator==(const CallbackEntry& other) const;

    // For diagnostics: the target's class or "null", and the function's type.
    std::string TargetText() const;
    std::string MethodText() const;

protected:
    CallbackEntry(const Target& target, const std::type_info& function) : m_Target(target), m_Function(function) {}

private:
    // `other` is of this entry's own class.
    virtual bool HasFunctionOf(const CallbackEntry& other) const = 0;

    Target m_Target;
    const std::type_info& m_Function;
};

// The entries of a callback, whatever its signature. A change builds a new list, so a copy costs no allocation and
// can be walked while the original changes.
class CallbackList {
public:
    using Entry = std::shared_ptr<const CallbackEntry>;

    constexpr CallbackList() = default;
    explicit CallbackList(Entry entry);

    std::span<const Entry> Entries() const { return m_Entries ? *m_Entries : std::span<const Entry>(); }
    bool IsEmpty() const { return !m_Entries; }
    bool operator==(const CallbackList& other) const;

    void Append(const CallbackList& other);
    // Takes out the last place where `run` occurs as a whole.
    void Remove(std::span<const Entry> run);
    void RemoveGoneTargets();

private:
    void Replace(std::vector<Entry> entries);

    std::shared_ptr<const std::vector<Entry>> m_Entries;
};

}  // namespace Zentri
