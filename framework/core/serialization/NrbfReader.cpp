/*
 * Reads an MS-NRBF stream into a Graph in one forward pass, in which Take is the one step that
 * consumes input and checks its end. Records are read recursively where they lie in place, and ids
 * are turned into indices of Graph::objects, so a reference may come before its object. Anything
 * malformed throws a SerializationError, and a last check makes sure that each referenced object
 * did arrive.
 */
#include <bit>
#include <map>
#include <set>

#include "framework/core/serialization/Nrbf.h"

namespace Zentri::Nrbf {
namespace {

// How deep objects may lie in place in each other. It keeps a hostile stream from exhausting the stack.
constexpr int MaxDepth = 64;

void Check(bool condition, const char* complaint) {
    if (!condition) throw SerializationError(complaint);
}

// Nothing is allocated on the word of a length or a count: whatever is kept has been read from the stream first.
class Reader {
public:
    explicit Reader(ByteView bytes) : m_Rest(bytes) {}

    Graph ReadStream() {
        const std::int32_t rootId = ReadHeader();
        for (RecordType type = ReadRecordType(); type != RecordType::MessageEnd; type = ReadRecordType()) {
            if (type != RecordType::Null) ReadObject(type, 0);
        }
        // Id 0 without any object is a null root. Asking for its place would create one that no
        // object fills, and the next check would fail.
        if (rootId != 0 || !m_Graph.objects.empty()) m_Graph.root = ReferenceTo(rootId);
        // Each id that was met has a place, so equal sizes mean that all places were filled.
        // Objects 1 and 2 with a reference to 3 make three places but two definitions.
        Check(m_Defined.size() == m_Graph.objects.size(), "a reference leads nowhere");
        return std::move(m_Graph);
    }

private:
    std::int32_t ReadHeader() {
        Check(ReadByte<RecordType>() == RecordType::Header, "the header is missing");
        const std::int32_t rootId = ReadInt32();
        ReadInt32();  // the id of remoting headers
        Check(ReadInt32() == 1 && ReadInt32() == 0, "the version is unknown");
        return rootId;
    }

    // A library may be declared ahead of any record. Its name is of no account: classes are matched by their own.
    RecordType ReadRecordType() {
        auto type = ReadByte<RecordType>();
        for (; type == RecordType::Library; type = ReadByte<RecordType>()) {
            // Remembered so that ReadLibraryId can refuse a class that names a library not yet
            // declared.
            m_Libraries.insert(ReadInt32());
            ReadText();
        }
        return type;
    }

    Reference ReadObject(RecordType record, int depth) {
        // A record at the top has depth 0 and each one in place adds 1, so the 65th level is
        // refused. References do not count, as they are not followed here.
        Check(depth < MaxDepth, "objects lie too deep");
        const std::int32_t id = ReadInt32();
        // Entered before the members are read, so an object inside this one cannot take its id
        // either.
        Check(m_Defined.insert(id).second, "two objects have one id");

        Object object;
        switch (record) {
            case RecordType::String: object.text = ReadText(); break;
            // A class is filed under the id of the object that brought it, before that object's
            // values are read. A member in place may therefore already be of the same class.
            case RecordType::ClassWithMembersAndTypes: object.type = m_Classes[id] = ReadClass(); break;
            case RecordType::ClassWithId:
                // An unknown id gets a null entry here, which the check below turns into an error.
                object.type = m_Classes[ReadInt32()];
                Check(object.type != nullptr, "an object is of an undeclared class");
                break;
            default: throw SerializationError("a record is of an unsupported kind");
        }
        if (object.type) {
            // Each value takes at least one byte of the stream, so a long member list cannot yield
            // values for nothing.
            for (const Member& member : object.type->members) object.values.push_back(ReadValue(member, depth));
        }
        const Reference reference = ReferenceTo(id);
        // Stored only now, and by index: reading the members may have grown the vector and moved
        // its elements.
        m_Graph.objects[reference.index] = std::move(object);
        return reference;
    }

    // The format lists all names first, then all kinds, then the details of those kinds that have
    // any. Hence the three loops, which must not be merged.
    std::shared_ptr<Class> ReadClass() {
        auto type = std::make_shared<Class>();
        type->name = ReadText();
        const std::int32_t count = ReadInt32();
        Check(count >= 0, "a member count is negative");
        for (std::int32_t i = 0; i < count; ++i) type->members.push_back({std::string(ReadText())});
        for (Member& member : type->members) member.kind = ReadByte<MemberKind>();
        for (Member& member : type->members) ReadMemberType(member);
        ReadLibraryId();
        return type;
    }

    void ReadMemberType(Member& member) {
        using enum MemberKind;
        // ReadByte casts any byte to the enum, so the range has to be tested here.
        Check(member.kind <= PrimitiveArray, "a member is of an unknown kind");
        if (member.kind == Primitive || member.kind == PrimitiveArray) member.primitive = ReadByte<PrimitiveType>();
        if (member.kind == Class || member.kind == SystemClass) member.className = ReadText();
        if (member.kind == Class) ReadLibraryId();
    }

    Value ReadValue(const Member& member, int depth) {
        if (member.kind == MemberKind::Primitive) return ReadPrimitive(member.primitive);
        // Unlike a primitive, such a value starts with a record byte. Kinds that ReadObject does
        // not know, arrays among them, end in its error.
        const RecordType record = ReadRecordType();
        if (record == RecordType::Null) return Null();
        return record == RecordType::MemberReference ? ReferenceTo(ReadInt32()) : ReadObject(record, depth + 1);
    }

    // No member of ours is a decimal or a character, so those are only stepped over.
    Bits ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Decimal) {
            ReadText();
        } else if (type == PrimitiveType::Char) {
            // The leading ones of the first byte give the length: 0xE2 has three, so two more
            // bytes follow. An ASCII character has none and is already complete.
            const auto length = static_cast<std::size_t>(std::countl_one(ReadByte<std::uint8_t>()));  // in UTF-8
            if (length > 1) Take(length - 1);
        } else {
            return {ReadBits(SizeOf(type))};
        }
        return {};
    }

    // An id gets its place when it is first met, which may be ahead of its object.
    Reference ReferenceTo(std::int32_t id) {
        // A new id gets the next free index, where an empty object waits until ReadObject fills
        // it.
        const auto [entry, isNew] = m_Places.try_emplace(id, m_Graph.objects.size());
        if (isNew) m_Graph.objects.emplace_back();
        return {entry->second};
    }

    void ReadLibraryId() { Check(m_Libraries.contains(ReadInt32()), "a class is of an undeclared library"); }

    // The length comes first, seven bits to a byte.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = ReadByte<std::uint64_t>();
            // The bytes AC 02 give 44 + (2 << 7) = 300. A set high bit means that another byte
            // follows, and five are the most allowed.
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) return AsText(Take(length));
        }
        throw SerializationError("the length of a text does not end");
    }

    std::uint64_t ReadBits(std::size_t size) {
        std::uint64_t bits = 0;
        // The lowest byte comes first: 2C 01 00 00 is 300. Each byte is widened to 64 bits before
        // the shift, which reaches 56 for eight bytes.
        for (std::size_t i = 0; i < size; ++i) bits |= ReadByte<std::uint64_t>() << 8 * i;
        return bits;
    }

    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadBits(sizeof(std::int32_t))); }

    template <class T>
    T ReadByte() {
        return static_cast<T>(Take(1)[0]);
    }

    ByteView Take(std::uint64_t size) {
        // Compared in 64 bits before anything is cut off, so even the longest text length, of 35
        // bits, is not shortened first.
        Check(size <= m_Rest.size(), "the stream ends too soon");
        const ByteView taken = m_Rest.first(size);
        m_Rest = m_Rest.subspan(size);
        return taken;
    }

    // What has not been read yet. It only shrinks.
    ByteView m_Rest;
    Graph m_Graph;
    // From an object's id to its index in m_Graph.objects, also for ids that have only been
    // referred to.
    std::map<std::int32_t, std::size_t> m_Places;
    std::map<std::int32_t, std::shared_ptr<Class>> m_Classes;
    // The ids whose object records have been started, as opposed to merely mentioned.
    std::set<std::int32_t> m_Defined;
    std::set<std::int32_t> m_Libraries;
};

}  // namespace

std::size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        // Also reached for a decimal and a character, whose length varies; ReadPrimitive handles
        // both before it asks for a size.
        default: throw SerializationError("a number is of an unknown type");
    }
}

Graph Read(ByteView bytes) {
    // A Reader serves for one stream, as ReadStream moves the graph out of it.
    return Reader(bytes).ReadStream();
}

}  // namespace Zentri::Nrbf
