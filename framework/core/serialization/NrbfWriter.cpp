/*
 * Turns an object graph into one byte stream: a header, then, when the root is a reference, a
 * library record and the instances, then an end mark. Writing an instance writes its values, and a
 * value that refers to another object with a class either writes that object on the spot or leaves
 * its id and puts it in the queue that the main loop drains. Ids come from one counter, so the
 * order in which values are visited decides the numbers in the stream. The buffer is moved out at
 * the end, so a Writer serves a single call.
 */
#include <algorithm>
#include <queue>
#include <utility>

#include "framework/core/serialization/Nrbf.h"

namespace Zentri::Nrbf {
namespace {

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;

// Ids and order are fixed by the records that players already have: objects are numbered as they are met and written
// breadth first, except that one in place is written where it is met, under its number negated.
class Writer {
public:
    explicit Writer(const Graph& graph) : m_Graph(graph) {}

    Bytes WriteStream(std::string_view libraryName) {
        const Reference* root = std::get_if<Reference>(&m_Graph.root);
        WriteByte(RecordType::Header);
        for (const std::int32_t field : {root ? RootId : 0, -1, 1, 0}) WriteInt32(field);  // root, header, version
        if (root) {
            WriteByte(RecordType::Library);
            WriteInt32(LibraryId);
            WriteText(std::string(libraryName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
            m_Waiting.emplace(&m_Graph.objects[root->index], RootId);
        }
        // The front is popped only after its instance is written. Objects met meanwhile join the
        // back, which gives the breadth-first order.
        for (; !m_Waiting.empty(); m_Waiting.pop()) WriteInstance(*m_Waiting.front().first, m_Waiting.front().second);
        WriteByte(RecordType::MessageEnd);
        return std::move(m_Bytes);
    }

private:
    void WriteInstance(const Object& object, std::int32_t id) {
        const Class& type = *object.type;
        // Compared with == and not by address, because SavedMembers makes a new Class for each
        // nested object it writes.
        const auto known = std::ranges::find_if(m_Classes, [&](const auto& entry) { return *entry.first == type; });
        WriteByte(known == m_Classes.end() ? RecordType::ClassWithMembersAndTypes : RecordType::ClassWithId);
        WriteInt32(id);
        if (known == m_Classes.end()) {
            // Entered before the members are written, so that an instance of the same class in
            // place inside this one already finds it. The id is kept as written, negative for an
            // instance in place.
            m_Classes.emplace_back(&type, id);
            WriteClass(type);
        } else {
            WriteInt32(known->second);
        }
        // Values go out without names, so members and values must match place by place.
        for (std::size_t i = 0; i < type.members.size(); ++i) WriteValue(type.members[i], object.values[i]);
    }

    void WriteClass(const Class& type) {
        WriteText(type.name);
        WriteInt32(static_cast<std::int32_t>(type.members.size()));
        // Names, kinds and the extra type details are three separate blocks, hence three loops.
        for (const Member& member : type.members) WriteText(member.name);
        for (const Member& member : type.members) WriteByte(member.kind);
        for (const Member& member : type.members) {
            if (member.kind == MemberKind::Primitive) WriteByte(member.primitive);
            if (member.kind == MemberKind::Class) {
                WriteText(member.className);
                WriteInt32(LibraryId);
            }
        }
        WriteInt32(LibraryId);
    }

    void WriteValue(const Member& member, const Value& value) {
        if (const Bits* bits = std::get_if<Bits>(&value)) return WriteBits(bits->value, SizeOf(member.primitive));
        if (std::holds_alternative<Null>(value)) return WriteByte(RecordType::Null);

        const Object& object = m_Graph.objects[std::get<Reference>(value).index];
        // Taken before the object's content is written: one in place under 5 goes out as -5, and
        // what it refers to starts at 6. Each reference takes a new number, so the graph must have
        // no cycles.
        const std::int32_t id = m_NextId++;
        if (object.inPlace) return WriteInstance(object, -id);
        WriteByte(object.type ? RecordType::MemberReference : RecordType::String);
        WriteInt32(id);
        if (object.type) {
            m_Waiting.emplace(&object, id);
        } else {
            WriteText(object.text);
        }
    }

    // The length comes first, seven bits to a byte.
    void WriteText(std::string_view text) {
        std::size_t length = text.size();
        // A set top bit says that more follows, and WriteByte cuts off the higher bits: 300
        // becomes AC 02.
        for (; length > 0x7F; length >>= 7) WriteByte(length | 0x80);
        WriteByte(length);
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }

    void WriteBits(std::uint64_t bits, std::size_t size) {
        // Lowest byte first, whatever the byte order of the machine.
        for (std::size_t i = 0; i < size; ++i) WriteByte(bits >> 8 * i);
    }

    void WriteInt32(std::int32_t value) { WriteBits(static_cast<std::uint32_t>(value), sizeof value); }
    void WriteByte(auto value) { m_Bytes.push_back(static_cast<std::uint8_t>(value)); }

    const Graph& m_Graph;
    Bytes m_Bytes;
    std::int32_t m_NextId = LibraryId + 1;
    std::queue<std::pair<const Object*, std::int32_t>> m_Waiting;
    std::vector<std::pair<const Class*, std::int32_t>> m_Classes;
};

}  // namespace

Bytes Write(const Graph& graph, std::string_view libraryName) {
    return Writer(graph).WriteStream(libraryName);
}

}  // namespace Zentri::Nrbf
