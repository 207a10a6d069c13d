#pragma once

#include "framework/core/events/EventEx.h"

namespace Zentri {
inline namespace ObservableType {

// The rules of an observer list, apart from the type that its observers receive.
class ObserverList {
public:
    // Calls each observer once. One that throws, or whose target is destroyed, is dropped and the rest go on.
    void OnChanged();

protected:
    ~ObserverList() = default;

    void Add(const CallbackList& callback, bool callbackNow);
    void Delete(const CallbackList& callback);
    bool Try(const CallbackList& callback);

private:
    virtual void Invoke(const CallbackEntry& observer) = 0;
    bool Try(const CallbackEntry& observer);

    CallbackList onChanged;
    // What a notification walks. It keeps a dropped observer until the walk is over, so the positions hold.
    CallbackList arrayCallbacks;
};

// T is the deriving class. An observer takes it as `T&` or `const T&`.
template <class T>
class Observable : public ObserverList {
public:
    using Observer = EventEx::On<T&>;

    // A duplicate is refused without being called, and so is an observer whose first call fails.
    void AddObserver(const Observer& callbackFunc, bool callbackNow) { Add(callbackFunc.List(), callbackNow); }
    void DelObserver(const Observer& callbackFunc) { Delete(callbackFunc.List()); }
    // False when the callback is empty, has lost its target or throws.
    bool TryCallback(const Observer& callback) { return Try(callback.List()); }

protected:
    ~Observable() = default;

private:
    void Invoke(const CallbackEntry& observer) final { Observer::Invoke(observer, static_cast<T&>(*this)); }
};

}  // namespace ObservableType
}  // namespace Zentri
