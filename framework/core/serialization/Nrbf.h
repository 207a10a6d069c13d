#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/data/Bytes.h"

namespace Zentri {

class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The binary object format [MS-NRBF], as far as classes of numbers, texts and other classes need it. This level knows
// nothing of C++ types: BinaryFormatter maps those to a Graph and back.
namespace Nrbf {

// The numbers of these three are the format's.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12
};

enum class MemberKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : std::uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64
};

// In bytes. Throws for a type without a fixed size.
std::size_t SizeOf(PrimitiveType type);

struct Member {
    std::string name;
    MemberKind kind = MemberKind::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;

    bool operator==(const Member&) const = default;
};

struct Class {
    std::string name;
    std::vector<Member> members;

    bool operator==(const Class&) const = default;
};

struct Null {};

// The bytes of a number, the first lowest.
struct Bits {
    std::uint64_t value = 0;
};

// A place in Graph::objects.
struct Reference {
    std::size_t index = 0;
};

using Value = std::variant<Null, Bits, Reference>;

struct Object {
    std::shared_ptr<Class> type;  // null for a text
    std::vector<Value> values;    // one for each member of the type
    std::string text;
    bool inPlace = false;  // written inside its holder, as enumerators and vectors are
};

struct Graph {
    std::vector<Object> objects;
    Value root;
};

// The graph must be a tree whose root is an instance of a class, or null.
Bytes Write(const Graph& graph, std::string_view libraryName);

// Takes untrusted bytes, and throws a SerializationError for all that is not a whole, valid stream. The graph is never
// much larger than the stream. It may have cycles.
Graph Read(ByteView bytes);

}  // namespace Nrbf

}  // namespace Zentri
