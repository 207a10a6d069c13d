#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "framework/core/events/CallbackList.h"

namespace Zentri {

template <class Signature>
class Callback;

// An ordered list of functions, each known by its target and function so that it can be found and removed again:
//     {this, &Gauge::OnChange}    equal to any other made from the same object and method
//     &OnChange                   equal to any other made from the same function
//     {this, [=] { ... }}         a closure with captures equals only its own copies
// An entry whose target is an Engine::Object is skipped once that object is destroyed. Any other target, and whatever
// a lambda without an owner captures, must outlive the entry.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    constexpr Callback() = default;
    constexpr Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, const Args&...>)
        Callback(Function function) {
        Bind({}, nullptr, std::move(function));
    }

    // A null owner gives an empty callback.
    template <class Owner, class Method, class Class>
    requires std::is_invocable_r_v<Result, Method Class::*, Owner*, const Args&...> Callback(Owner* owner,
                                                                                             Method Class::*method) {
        using Self = std::conditional_t<std::is_const_v<Owner>, const Class, Class>;
        if (Self* self = owner) Bind(TargetOf(owner, self), self, method);
    }

    template <class Owner, class Function>
    requires std::is_invocable_r_v<Result, Function&, const Args&...> Callback(Owner* owner, Function function) {
        if (owner) Bind(TargetOf(owner, owner), nullptr, std::move(function));
    }

    explicit operator bool() const { return !m_List.IsEmpty(); }
    bool operator==(const Callback&) const = default;

    // Appends without a test for duplicates.
    Callback& operator+=(const Callback& other) {
        m_List.Append(other.m_List);
        return *this;
    }

    Callback& operator-=(const Callback& other) {
        m_List.Remove(other.m_List.Entries());
        return *this;
    }

    // Calls the entries as they stand now, and returns the last one's result, or the default when there is none.
    Result operator()(const Args&... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEachLive([&](const CallbackEntry& entry) { Invoke(entry, args...); });
        } else {
            Result result{};
            ForEachLive([&](const CallbackEntry& entry) { result = Invoke(entry, args...); });
            return result;
        }
    }

    // As a plain call, but tells whether anything was called.
    bool TryCall(const Args&... args) const {
        return ForEachLive([&](const CallbackEntry& entry) { Invoke(entry, args...); });
    }

    // For holders that keep or walk the entries by rules of their own. `entry` must come from this type's list.
    const CallbackList& List() const { return m_List; }
    void RemoveGoneTargets() { m_List.RemoveGoneTargets(); }
    static Result Invoke(const CallbackEntry& entry, const Args&... args) {
        return static_cast<const Invocable&>(entry).Invoke(args...);
    }

private:
    class Invocable : public CallbackEntry {
    public:
        using CallbackEntry::CallbackEntry;
        virtual Result Invoke(const Args&... args) const = 0;
    };

    // `Self` is the pointer that a method is called on, and nullptr_t for any other function.
    template <class Self, class Function>
    class Bound final : public Invocable {
    public:
        Bound(const CallbackEntry::Target& target, Self self, Function function)
            : Invocable(target, typeid(Function)), m_Self(self), m_Function(std::move(function)) {}

        Result Invoke(const Args&... args) const override {
            if constexpr (std::is_member_pointer_v<Function>) {
                return static_cast<Result>((m_Self->*m_Function)(args...));
            } else {
                return static_cast<Result>(m_Function(args...));
            }
        }

    private:
        bool HasFunctionOf(const CallbackEntry& other) const override {
            if constexpr (std::is_class_v<Function>) {
                return std::is_empty_v<Function> || this == &other;
            } else {
                return m_Function == static_cast<const Bound&>(other).m_Function;
            }
        }

        Self m_Self;
        mutable Function m_Function;
    };

    template <class Owner>
    static CallbackEntry::Target TargetOf(Owner* owner, const void* address) {
        CallbackEntry::Target target{address, &typeid(Owner)};
        if constexpr (std::is_base_of_v<Engine::Object, Owner>) target.life = owner->GetLife();
        return target;
    }

    template <class Self, class Function>
    void Bind(const CallbackEntry::Target& target, Self self, Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
        }
        const CallbackEntry* entry = new Bound<Self, Function>(target, self, std::move(function));
        m_List = CallbackList(CallbackList::Entry(entry));
    }

    // Walks a copy, since an entry may change this callback or end its owner.
    template <class Visit>
    bool ForEachLive(Visit visit) const {
        const CallbackList list = m_List;
        bool visited = false;
        for (const CallbackList::Entry& entry : list.Entries()) {
            if (entry->IsTargetGone()) continue;
            visit(*entry);
            visited = true;
        }
        return visited;
    }

    CallbackList m_List;
};

}  // namespace Zentri
