#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Enum.h"
#include "framework/core/serialization/Nrbf.h"
#include "framework/core/serialization/Surrogates.h"

namespace Zentri {

template <class T>
concept SavedRecord = requires(T& record, SavedMembers& saved) {
    T::SavedName;
    record.DescribeSaved(saved);
};

// The members of a saved record. The record lists them once, and that list serves both writing and reading:
//
//     struct Score {
//         static constexpr std::string_view SavedName = "Board+Score";
//         void DescribeSaved(Zentri::SavedMembers& saved) {
//             saved.Enumeration("Mode", Mode, "Board+Mode");
//             saved.Member("Points", Points);
//         }
//         ...
//
// Reading matches classes and members by name and ignores members that are not listed. It throws a SerializationError
// for a listed member that is missing, of another type, or null without being a std::optional.
class SavedMembers {
public:
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Member(std::string_view name, Number& value) {
        if constexpr (std::is_floating_point_v<Number>) {
            using Word = std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint64_t>;
            const auto bits = static_cast<Word>(Primitive(name, TypeOf<Number>(), std::bit_cast<Word>(value)));
            value = std::bit_cast<Number>(bits);
        } else {
            value = static_cast<Number>(Primitive(name, TypeOf<Number>(), static_cast<std::uint64_t>(value)));
        }
    }

    void Member(std::string_view name, std::string& value);
    // These two throw unless the formatter has the vector's surrogate.
    void Member(std::string_view name, Engine::Vector2& value);
    void Member(std::string_view name, Engine::Vector3& value);

    template <SavedRecord Record>
    void Member(std::string_view name, Record& value) {
        Nested(name, Record::SavedName, Placement::Apart, [&](SavedMembers& saved) { value.DescribeSaved(saved); });
    }

    template <SavedRecord Record>
    void Member(std::string_view name, std::optional<Record>& value) {
        if (Null(name, Record::SavedName, !value)) return value.reset();
        Member(name, value ? *value : value.emplace());
    }

    // A map is a class with the members Count, Key0, Value0, Key1 and so on.
    template <class Key, class Value>
    void Member(std::string_view name, std::map<Key, Value>& map) {
        Nested(name, "Dictionary", Placement::Apart, [&](SavedMembers& saved) { saved.Entries(map); });
    }

    // A number that is no member of the enumeration is unreadable.
    template <class Enum>
    void Enumeration(std::string_view name, Enum& value, std::string_view className) {
        auto number = static_cast<std::int32_t>(value);
        Nested(name, className, Placement::InPlace, [&](SavedMembers& saved) { saved.Member("value__", number); });
        value = static_cast<Enum>(number);
        if (m_Reading && Engine::EnumName(value).empty()) Fail(name, "is out of range");
    }

private:
    friend class BinaryFormatter;

    using Describer = std::function<void(SavedMembers&)>;
    enum class Placement { Apart, InPlace };

    SavedMembers(Nrbf::Graph& graph, std::size_t object, SurrogateSelector surrogates, bool reading)
        : m_Graph(graph), m_Object(object), m_Surrogates(surrogates), m_Reading(reading) {}

    template <class Number>
    static constexpr Nrbf::PrimitiveType TypeOf() {
        using enum Nrbf::PrimitiveType;
        constexpr bool isSigned = std::is_signed_v<Number>;
        if (std::is_same_v<Number, bool>) return Boolean;
        if (std::is_floating_point_v<Number>) return sizeof(Number) == 4 ? Single : Double;
        if (sizeof(Number) == 1) return isSigned ? SByte : Byte;
        if (sizeof(Number) == 2) return isSigned ? Int16 : UInt16;
        if (sizeof(Number) == 4) return isSigned ? Int32 : UInt32;
        return isSigned ? Int64 : UInt64;
    }

    template <class Key, class Value>
    void Entries(std::map<Key, Value>& map) {
        auto count = static_cast<std::uint32_t>(map.size());
        Member("Count", count);
        std::map<Key, Value> done;
        auto next = map.begin();
        for (std::uint32_t i = 0; i < count; ++i) {
            auto entry = m_Reading ? std::pair<Key, Value>() : std::pair<Key, Value>(*next++);
            Member("Key" + std::to_string(i), entry.first);
            Member("Value" + std::to_string(i), entry.second);
            done.insert(std::move(entry));
        }
        map = std::move(done);
    }

    // These two write what they are given, or read, and return what the stream holds.
    std::uint64_t Primitive(std::string_view name, Nrbf::PrimitiveType type, std::uint64_t bits);
    bool Null(std::string_view name, std::string_view className, bool isNull);
    void Nested(std::string_view name, std::string_view className, Placement placement, const Describer& describe);

    void Add(Nrbf::Member member, Nrbf::Value value);
    Nrbf::Reference AddObject(Nrbf::Object object);
    std::size_t Find(std::string_view name);
    std::size_t FindObject(std::string_view name);
    Nrbf::Object& Self() const { return m_Graph.objects[m_Object]; }
    [[noreturn]] void Fail(std::string_view name, std::string_view complaint) const;

    Nrbf::Graph& m_Graph;
    std::size_t m_Object;
    SurrogateSelector m_Surrogates;
    bool m_Reading;
    std::size_t m_LastFound = 0;
};

}  // namespace Zentri
