#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

#include "framework/core/events/Callback.h"

// Events for the main thread. Declare a program-wide holder `static inline` in its class: it is then ready before any
// code runs, and outlives every static that is defined after its header.
namespace Zentri::EventEx {

template <class... Args>
using On = Callback<void(Args...)>;

template <class Result = bool, class... Args>
using Check = Callback<Result(Args...)>;

// A callback of several entries equals no single one.
bool isAlreadyAdded(std::span<const CallbackList::Entry> arrayCallbacks, const CallbackList& newCallback);

template <class Signature>
bool isAlreadyAdded(const Callback<Signature>& callbackList,
                    const std::type_identity_t<Callback<Signature>>& newCallback) {
    return callbackList && (!newCallback || isAlreadyAdded(callbackList.List().Entries(), newCallback.List()));
}

// Appends unless already held. Destroyed targets leave here, so a long-lived list does not fill up with them.
template <class Signature>
bool Combine(Callback<Signature>& func, const std::type_identity_t<Callback<Signature>>& newDelegate) {
    if (isAlreadyAdded(func, newDelegate)) return false;
    func.RemoveGoneTargets();
    func += newDelegate;
    return true;
}

template <class Signature>
void Remove(Callback<Signature>& func, const std::type_identity_t<Callback<Signature>>& newDelegate) {
    func -= newDelegate;
}

template <class Signature>
bool AddTo(const std::type_identity_t<Callback<Signature>>& newDelegate, Callback<Signature>& targetList) {
    return Combine(targetList, newDelegate);
}

template <class Signature>
void DelFrom(const std::type_identity_t<Callback<Signature>>& newDelegate, Callback<Signature>& targetList) {
    Remove(targetList, newDelegate);
}

template <class Sequence>
void BroadcastCall(const Sequence& targets, const On<typename Sequence::value_type>& call) {
    for (const auto& target : targets) call(target);
}

std::string ToLogString(const CallbackList& source, std::initializer_list<const std::type_info*> argumentTypes);

template <class... Args>
std::string ToLogString(const On<Args...>& source) {
    return ToLogString(source.List(), {&typeid(Args)...});
}

// What Type and TypeCheck share.
template <class Delegate>
class Holder {
public:
    constexpr Holder() = default;
    explicit Holder(Delegate newDelegate) : m_delegate(std::move(newDelegate)) {}

    bool isEmpty() const { return !m_delegate; }
    Delegate Get() const { return m_delegate; }
    void Set(Delegate newDelegate) { m_delegate = std::move(newDelegate); }
    // False for a callback that is already held.
    bool Add(const Delegate& newDelegate) { return Combine(m_delegate, newDelegate); }
    void Delete(const Delegate& newDelegate) { Remove(m_delegate, newDelegate); }
    void DeleteAll() { m_delegate = nullptr; }

protected:
    Delegate m_delegate;
};

// An event. A call reaches those who were subscribed when it began, in the order added; an exception ends it.
template <class... Args>
class Type : public Holder<On<Args...>> {
public:
    using Holder<On<Args...>>::Holder;

    // False when nobody was there to call.
    bool Call(const Args&... args) const { return this->m_delegate.TryCall(args...); }

    // One call for each item but the null ones.
    template <class Sequence>
    bool BatchCall(const Sequence& value) const {
        if (this->isEmpty()) return false;
        for (const auto& item : value) {
            if constexpr (std::is_convertible_v<decltype(item), const void*>) {
                if (!item) continue;
            }
            Call(item);
        }
        return true;
    }
};

// A question. The last callback's answer counts, and without one the result is the type's default.
template <class Result = bool, class... Args>
class TypeCheck : public Holder<Check<Result, Args...>> {
public:
    using Holder<Check<Result, Args...>>::Holder;

    Result Call(const Args&... args) const { return this->m_delegate(args...); }
};

}  // namespace Zentri::EventEx
