#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Description.h"

namespace Engine {

// The part of a listener list that scene data binds to named handlers:
//     OnClick: OnClickStart                                   the nearest such handler at or above this object
//     OnClick: {Target: Panel, Call: SetActive, With: false}  SetActive is the object's own
//     OnClick: [Close, {Call: Select, With: 2}]
// A handler with a parameter and no `With` receives the event's value.
class Bindings {
public:
    // `sample` is a value of the type that the event carries.
    void Read(const Data& data, SceneObject* owner, const Argument& sample);
    void CopyFrom(const Bindings& other);

    bool IsBoundTo(std::string_view handler) const;

protected:
    void Call(const Argument& value) const;

private:
    struct Binding {
        Handle<Object> target;
        const Description::NamedHandler* handler = nullptr;  // null for an object's SetActive
        Argument with;
    };

    static Binding ReadBinding(const Data& data, SceneObject* owner, const Argument& sample);

    std::vector<Binding> m_Bindings;
};

// An event with no value, or with one bool, int, float or string. Scene data and code can both listen.
template <class... Value>
class Listeners : public Bindings {
public:
    using Listener = std::function<void(const Value&...)>;

    // The listener must not outlive what it captures; capture a Handle where it might.
    void Add(Listener listener) { m_Added.push_back(std::move(listener)); }
    // Removes those added by code. What scene data bound stays.
    void RemoveAll() { m_Added.clear(); }

    void Invoke(const Value&... value) const {
        const std::vector<Listener> added = m_Added;
        Call(Argument(value...));
        for (const Listener& listener : added) listener(value...);
    }

private:
    std::vector<Listener> m_Added;
};

template <class... Value>
struct Codec<Listeners<Value...>> {
    static void Read(const Data& data, Listeners<Value...>& value, SceneObject* owner) {
        value.Read(data, owner, Argument(Value()...));
    }
    static void Copy(const Listeners<Value...>& from, Listeners<Value...>& to) { to.CopyFrom(from); }
};

}  // namespace Engine
