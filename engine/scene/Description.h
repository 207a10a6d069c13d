#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/Data.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/scene/Resources.h"

namespace Engine {

class Component;
class SceneObject;

// How a field of type T is read from scene data and copied by Instantiate. `owner` is the object whose component
// holds the field, and null for data outside the scene. Specialise it for a type with a notation of its own:
//     static void Read(const Data& data, T& value, SceneObject* owner);
//     static void Copy(const T& from, T& to);  // only when assignment will not do
template <class T>
struct Codec;

template <class T>
void CopyValue(const T& from, T& to) {
    if constexpr (requires { Codec<T>::Copy(from, to); }) {
        Codec<T>::Copy(from, to);
    } else {
        to = from;
    }
}

template <class T>
T ReadValue(const Data& data, SceneObject* owner = nullptr) {
    T value{};
    Codec<T>::Read(data, value, owner);
    return value;
}

// What a named handler can be given. An enumerator travels as its number.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

template <class T>
using ArgumentType = std::conditional_t<std::is_enum_v<T>, int, T>;

// The scene-set fields and named handlers of a component, or the fields of a record such as a table's row. A type
// lists them once, in its Describe, and that list serves loading, cloning, listener bindings and messages.
class Description {
public:
    struct NamedHandler {
        std::string_view name;
        std::function<void(Component&, const Argument&)> call;
        // Both are null for a handler without a parameter.
        Argument (*readArgument)(const Data&) = nullptr;
        bool (*accepts)(const Argument&) = nullptr;
    };

    // Every instance of a type has the same description, so any one will do to make it.
    template <class T>
    static const Description& Of(T& instance) {
        static const Description description = [&] {
            Description made(&instance, sizeof(T));
            instance.Describe(made);
            return made;
        }();
        return description;
    }

    // `member` must be a member of the instance being described.
    template <class T>
    void Field(std::string_view name, T& member) {
        AddField({name, 0, false, &ReadErased<T>, &CopyErased<T>}, &member);
    }

    // A field that scene data must give.
    template <class T>
    void Required(std::string_view name, T& member) {
        AddField({name, 0, true, &ReadErased<T>, &CopyErased<T>}, &member);
    }

    template <class Owner, class Result>
    void Handler(std::string_view name, Result (Owner::*method)()) {
        m_Handlers.push_back(
            {name, [method](Component& target, const Argument&) { (static_cast<Owner&>(target).*method)(); }});
    }

    template <class Owner, class Result, class Parameter>
    void Handler(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        using Carried = ArgumentType<Value>;
        m_Handlers.push_back({name,
                              [method](Component& target, const Argument& argument) {
                                  (static_cast<Owner&>(target).*
                                   method)(static_cast<Value>(std::get<Carried>(argument)));
                              },
                              [](const Data& data) { return Argument(static_cast<Carried>(ReadValue<Value>(data))); },
                              [](const Argument& argument) { return std::holds_alternative<Carried>(argument); }});
    }

    // `instance` is the address of a whole object of the described type.
    void Read(const Data& data, void* instance, SceneObject* owner) const;
    void Copy(const void* from, void* to) const;
    const NamedHandler* FindHandler(std::string_view name) const;

private:
    struct NamedField {
        std::string_view name;
        std::size_t offset;
        bool required;
        void (*read)(const Data&, void*, SceneObject*);
        void (*copy)(const void*, void*);
    };

    template <class T>
    static void ReadErased(const Data& data, void* value, SceneObject* owner) {
        Codec<T>::Read(data, *static_cast<T*>(value), owner);
    }

    template <class T>
    static void CopyErased(const void* from, void* to) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to));
    }

    Description(const void* instance, std::size_t size) : m_Instance(instance), m_Size(size) {}
    void AddField(NamedField field, const void* member);

    const void* m_Instance;
    std::size_t m_Size;
    std::vector<NamedField> m_Fields;
    std::vector<NamedHandler> m_Handlers;
};

// Runs a Validate, and turns what it throws into a LoadError at `data`.
void ValidateAt(const Data& data, const std::function<void()>& validate);

// For use in a Validate.
void Require(bool condition, const std::string& complaint);

// Numbers are plain. A vector is [x, y] or [x, y, z], or one number for all. A colour is "#rrggbb", "#rrggbbaa" or
// [r, g, b, a]; ["#rrggbb", alpha] fades a named one. A rectangle is [x, y, width, height].
void ReadPlain(const Data& data, bool& value);
void ReadPlain(const Data& data, float& value);
void ReadPlain(const Data& data, double& value);
void ReadPlain(const Data& data, std::string& value);
void ReadPlain(const Data& data, Vector2& value);
void ReadPlain(const Data& data, Vector3& value);
void ReadPlain(const Data& data, Vector4& value);
void ReadPlain(const Data& data, Color& value);
void ReadPlain(const Data& data, Rect& value);
int ReadEnumerator(const Data& data, std::span<const Enumerator> members);

template <class T>
concept Plain = requires(const Data& data, T& value) {
    ReadPlain(data, value);
};

template <class T>
concept Whole = std::is_integral_v<T> && !Plain<T>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept Record = requires(T& value, Description& description) {
    value.Describe(description);
};

template <Plain T>
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject*) { ReadPlain(data, value); }
};

template <Whole T>
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject*) {
        constexpr unsigned long long max = std::numeric_limits<T>::max();
        constexpr long long widest = std::numeric_limits<long long>::max();
        value = static_cast<T>(data.Integer(std::numeric_limits<T>::min(), max < widest ? max : widest));
    }
};

template <Enumeration T>
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject*) {
        value = static_cast<T>(ReadEnumerator(data, Enumerators<T>()));
    }
};

// A record may have a `void Validate() const` that refuses bad values through Require.
template <Record T>
struct Codec<T> {
    static void Read(const Data& data, T& value, SceneObject* owner) {
        Description::Of(value).Read(data, &value, owner);
        if constexpr (requires { value.Validate(); }) ValidateAt(data, [&] { value.Validate(); });
    }
    static void Copy(const T& from, T& to) { Description::Of(to).Copy(&from, &to); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& values, SceneObject* owner) {
        values.clear();
        for (const Data& item : data.Items()) Codec<T>::Read(item, values.emplace_back(), owner);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i]);
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(const Data& data, std::array<T, Size>& values, SceneObject* owner) {
        if (data.Items().size() != Size) data.Fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) Codec<T>::Read(data.Items()[i], values[i], owner);
    }
    static void Copy(const std::array<T, Size>& from, std::array<T, Size>& to) {
        for (std::size_t i = 0; i < Size; ++i) CopyValue(from[i], to[i]);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, SceneObject* owner) {
        value.reset();
        if (!data.IsNull()) Codec<T>::Read(data, value.emplace(), owner);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to) {
        to.reset();
        if (from) CopyValue(*from, to.emplace());
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(const Data& data, Map& values, SceneObject* owner) {
        values.clear();
        for (const Data& entry : data.Entries()) Codec<T>::Read(entry, values[entry.Key()], owner);
    }
    static void Copy(const Map& from, Map& to) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(value, to[key]);
    }
};

// The object that `data` names, or the first of its components that `matches`. Throws when there is none.
Object* ResolveReference(const Data& data, SceneObject* owner, bool (*matches)(Object&), const std::type_info& type);

// A reference to an object or a component. One that points inside a template follows the copy.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Data& data, Handle<T>& value, SceneObject* owner) {
        const auto matches = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = static_cast<T*>(ResolveReference(data, owner, matches, typeid(T)));
    }
    static void Copy(const Handle<T>& from, Handle<T>& to) {
        T* target = from.Get();
        to = target && target->CopyInProgress() ? static_cast<T*>(target->CopyInProgress()) : target;
    }
};

template <class T>
concept Resource = requires(const std::string& path) {
    T::Load(path);
};

// A pointer to a resource, such as `const Sprite*`, is written as the resource's path.
template <Resource T>
struct Codec<T*> {
    static void Read(const Data& data, T*& value, SceneObject*) {
        value = data.IsNull() ? nullptr : Resources::Load<std::remove_const_t<T>>(data.Text());
        if (!value && !data.IsNull()) data.Fail("there is no resource '" + data.Text() + "'");
    }
};

// A field that holds a template, written as its path. It is loaded, and so checked, with the field.
struct Template : Handle<SceneObject> {
    using Handle::Handle;
};

template <>
struct Codec<Template> {
    static void Read(const Data& data, Template& value, SceneObject* owner);
};

}  // namespace Engine
