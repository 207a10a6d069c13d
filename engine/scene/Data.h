#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Bad data. The message reads "file:line: cause".
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One YAML value that remembers where it was written. Reading it as what it is not throws a LoadError.
//
// Beyond plain YAML, `!include File` stands for another file's content, `$Name` for that entry of theme.yaml, and
// the key `<<` lays a map over the one it names.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    // `file` names the text in errors and anchors its relative paths.
    static Data Parse(const std::string& text, const std::string& file);
    static Data ReadFile(const std::string& file);

    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsScalar() const { return m_Kind == Kind::Scalar; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer(long long min, long long max) const;
    double Number() const;

    // Null reads as an empty list or map.
    std::span<const Data> Items() const;
    std::span<const Data> Entries() const;
    // Of a map's entry.
    const std::string& Key() const { return m_Key; }
    const Data* Find(std::string_view key) const;
    const Data& At(std::string_view key) const;
    Data Without(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // The file that this scalar names: beside the file it is written in when it starts with '.', else a resource.
    std::string NamedFile(std::string_view extension) const;

    // Lays `other` over this value: maps merge key by key, and anything else is replaced.
    void Overlay(const Data& other);

    [[noreturn]] void Fail(const std::string& cause) const;
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string_view> expected) const;

private:
    friend class DataParser;

    Kind m_Kind = Kind::Null;
    int m_Line = 1;
    std::shared_ptr<const std::string> m_File;
    std::string m_Key;
    std::string m_Text;
    std::vector<Data> m_Children;
};

}  // namespace Engine
