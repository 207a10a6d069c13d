#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

// The names of a scoped enumeration's members, taken from the compiler so that nobody lists them twice.
namespace Engine {

// Members from -1 up to this value are found. Specialise it for an enumeration that goes higher.
template <class Enum>
inline constexpr int HighestEnumerator = 63;

struct Enumerator {
    int value = 0;
    std::string_view name;
};

namespace Detail {

// The signature ends in "Value = Scope::Name]" for a member, and in "Value = (Scope)7]" for any other value.
template <auto Value>
constexpr auto EnumeratorName() {
    const char* end = __PRETTY_FUNCTION__ + sizeof(__PRETTY_FUNCTION__) - 2;
    const char* begin = end;
    while (begin[-1] != ':' && begin[-1] != ')' && begin[-1] != ' ') --begin;
    return begin[-1] == ':' ? std::string_view(begin, static_cast<std::size_t>(end - begin)) : std::string_view();
}

template <class Enum, int... Index>
constexpr auto FindEnumerators(std::integer_sequence<int, Index...>) {
    constexpr std::string_view names[] = {EnumeratorName<static_cast<Enum>(Index - 1)>()...};
    std::array<Enumerator, (!names[Index].empty() + ...)> members{};
    for (std::size_t i = 0, found = 0; i < sizeof...(Index); ++i) {
        if (!names[i].empty()) members[found++] = {static_cast<int>(i) - 1, names[i]};
    }
    return members;
}

}  // namespace Detail

// In order of value.
template <class Enum>
std::span<const Enumerator> Enumerators() {
    static constexpr auto members =
        Detail::FindEnumerators<Enum>(std::make_integer_sequence<int, HighestEnumerator<Enum> + 2>());
    return members;
}

// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const Enumerator& member : Enumerators<Enum>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return {};
}

}  // namespace Engine
