#pragma once

#include <exception>
#include <iosfwd>
#include <map>
#include <string>

#include "framework/core/DebugEmpty.h"
#include "framework/core/serialization/BinaryFormatter.h"
#include "framework/core/serialization/UtilFile.h"

namespace Zentri {

// Values in the binary object format, with a fallback for whatever cannot be read.
class Serializer {
public:
    // Throws on failure.
    template <class TKey, class TValue>
    static void Serialize(const std::string& szFilePath, const std::map<TKey, TValue>& TableData) {
        Save(szFilePath, TableData);
    }

    template <class T>
    static bool Serialize(const std::string& szFilePath, const T& Value) {
        try {
            Save(szFilePath, Value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // None of the three throws. A null `bin` stands for a formatter without surrogates. With a std::optional for T,
    // a stream whose root is null gives none.
    template <class T>
    static T DeSerialize(ByteView buffer, const BinaryFormatter* bin, T defaultValue) {
        try {
            return (bin ? *bin : BinaryFormatter()).Deserialize<T>(buffer);
        } catch (const std::exception& error) {
            DebugEmpty::LogErrorFormat("DeSerialize Error!! \n{0} \nStream = {1}", error.what(), buffer);
            return defaultValue;
        }
    }

    // Takes all that is left of the stream.
    template <class T>
    static T DeSerialize(std::istream& stream, const BinaryFormatter* bin, T defaultValue) {
        return DeSerialize(AsBytes(ReadRest(stream)), bin, std::move(defaultValue));
    }

    template <class T>
    static T DeSerialize(const std::string& szFilePath, const BinaryFormatter* bin, T defaultValue) {
        try {
            return DeSerialize(AsBytes(UtilFile::ReadAll(szFilePath)), bin, defaultValue);
        } catch (const std::exception& error) {
            DebugEmpty::LogErrorFormat("DeSerialize Error!! \n{0} \nfile path = {1}", error.what(), szFilePath);
            return defaultValue;
        }
    }

private:
    template <class T>
    static void Save(const std::string& path, const T& value) {
        UtilFile::WriteAll(path, AsText(BinaryFormatter().Serialize(value)));
    }

    static std::string ReadRest(std::istream& stream);
};

}  // namespace Zentri
