#pragma once

#include <string>
#include <type_traits>

#include "framework/core/data/Bytes.h"
#include "framework/core/serialization/SavedMembers.h"

namespace Zentri {

// Turns a value into an MS-NRBF stream and back. T is anything that SavedMembers::Member takes. Both directions throw
// a SerializationError. The stream's library name is the setting `recordLibrary`.
class BinaryFormatter {
public:
    BinaryFormatter() = default;
    explicit BinaryFormatter(SurrogateSelector surrogates) : m_Surrogates(surrogates) {}

    template <class T>
    Bytes Serialize(T value) const {
        return Write([&](SavedMembers& stream) { DescribeRoot(stream, value); });
    }

    template <class T>
    T Deserialize(ByteView bytes) const {
        T value{};
        Read(bytes, [&](SavedMembers& stream) { DescribeRoot(stream, value); });
        return value;
    }

private:
    static constexpr char RootName[] = "root";

    // The root of a stream is an instance of a class, so a bare number or text is boxed in one.
    template <class T>
    static void DescribeRoot(SavedMembers& stream, T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            stream.Nested(RootName, "Boxed", SavedMembers::Placement::Apart,
                          [&](SavedMembers& box) { box.Member("Value", value); });
        } else {
            stream.Member(RootName, value);
        }
    }

    // `describe` sees the stream as a record whose one member is the root.
    Bytes Write(const SavedMembers::Describer& describe) const;
    void Read(ByteView bytes, const SavedMembers::Describer& describe) const;

    SurrogateSelector m_Surrogates;
};

}  // namespace Zentri
