/*
 * Moves the members of a record to or from one object of a graph, in the direction that m_Reading
 * fixes. Writing appends each member to the object's type and its value to the object; reading
 * finds the place by name and checks what is stored there before handing it over. A nested record
 * gets a SavedMembers of its own on the same graph, which knows its object by index. Mismatches
 * end in Fail, which throws.
 */
#include "framework/core/serialization/SavedMembers.h"

#include <fmt/core.h>

namespace Zentri {
namespace {

Nrbf::Member ClassMember(std::string_view name, std::string_view className) {
    return {.name = std::string(name), .kind = Nrbf::MemberKind::Class, .className = std::string(className)};
}

}  // namespace

void SavedMembers::Member(std::string_view name, std::string& value) {
    if (!m_Reading) return Add({std::string(name), Nrbf::MemberKind::String}, AddObject({.text = value}));
    const Nrbf::Object& object = m_Graph.objects[FindObject(name)];
    // A text is stored as an object without a type, so a type here means that the name refers to a
    // record.
    if (object.type) Fail(name, "is not a text");
    value = object.text;
}

void SavedMembers::Member(std::string_view name, Engine::Vector2& value) {
    if (!m_Surrogates.hasVector2) Fail(name, "has no surrogate");
    Nested(name, Vector2SerializationSurrogate::SavedName, Placement::InPlace,
           [&](SavedMembers& saved) { Vector2SerializationSurrogate::DescribeSaved(saved, value); });
}

void SavedMembers::Member(std::string_view name, Engine::Vector3& value) {
    if (!m_Surrogates.hasVector3) Fail(name, "has no surrogate");
    Nested(name, Vector3SerializationSurrogate::SavedName, Placement::InPlace,
           [&](SavedMembers& saved) { Vector3SerializationSurrogate::DescribeSaved(saved, value); });
}

std::uint64_t SavedMembers::Primitive(std::string_view name, Nrbf::PrimitiveType type, std::uint64_t bits) {
    if (!m_Reading) {
        Add({std::string(name), Nrbf::MemberKind::Primitive, type}, Nrbf::Bits{bits});
        return bits;
    }
    const std::size_t place = Find(name);
    const auto* stored = std::get_if<Nrbf::Bits>(&Self().values[place]);
    // The type must match exactly. A stored Int32 is not widened for an Int64 member.
    if (!stored || Self().type->members[place].primitive != type) Fail(name, "is of another type");
    return stored->value;
}

bool SavedMembers::Null(std::string_view name, std::string_view className, bool isNull) {
    if (m_Reading) return std::holds_alternative<Nrbf::Null>(Self().values[Find(name)]);
    // A value that is present adds nothing here. The caller gets false and writes the record
    // through Nested, which adds the member.
    if (isNull) Add(ClassMember(name, className), Nrbf::Null());
    return isNull;
}

void SavedMembers::Nested(std::string_view name, std::string_view className, Placement placement,
                          const Describer& describe) {
    if (!m_Reading) {
        const auto type = std::make_shared<Nrbf::Class>(Nrbf::Class{std::string(className)});
        // The parent gets its reference while the child is still empty. `describe` then fills the
        // child's type and values.
        Add(ClassMember(name, className), AddObject({.type = type, .inPlace = placement == Placement::InPlace}));
    }
    // AddObject has just put the new object last. An index is passed on because `describe` may add
    // objects, which can move the stored ones.
    const std::size_t index = m_Reading ? FindObject(name) : m_Graph.objects.size() - 1;
    const Nrbf::Class* type = m_Graph.objects[index].type.get();
    if (!type || type->name != className) Fail(name, fmt::format("is not a {}", className));
    SavedMembers nested(m_Graph, index, m_Surrogates, m_Reading);
    describe(nested);
}

void SavedMembers::Add(Nrbf::Member member, Nrbf::Value value) {
    // Place i in the members describes place i in the values. Each object needs a type of its own
    // while it is filled, or shared members would pile up.
    Self().type->members.push_back(std::move(member));
    Self().values.push_back(value);
}

Nrbf::Reference SavedMembers::AddObject(Nrbf::Object object) {
    m_Graph.objects.push_back(std::move(object));
    return {m_Graph.objects.size() - 1};
}

// Members are nearly always asked for in their order, so the search goes on from the last. A large map depends on it.
std::size_t SavedMembers::Find(std::string_view name) {
    const std::vector<Nrbf::Member>& members = Self().type->members;
    for (std::size_t step = 0; step < members.size(); ++step) {
        // Starts at the last place found, not after it, so asking twice for one name, as Null and
        // then Nested do, hits at once. With five members and the last at 3, the order is 3, 4, 0,
        // 1, 2.
        const std::size_t place = (m_LastFound + step) % members.size();
        if (members[place].name == name) return m_LastFound = place;
    }
    Fail(name, "is missing");
}

std::size_t SavedMembers::FindObject(std::string_view name) {
    const auto* reference = std::get_if<Nrbf::Reference>(&Self().values[Find(name)]);
    if (!reference) Fail(name, "holds no object");
    return reference->index;
}

void SavedMembers::Fail(std::string_view name, std::string_view complaint) const {
    // Reads as "Board+Score.Points is missing".
    throw SerializationError(fmt::format("{}.{} {}", Self().type->name, name, complaint));
}

}  // namespace Zentri
