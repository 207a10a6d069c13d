/*
 * Turns YAML text into a tree of Data values and hands them out checked, throwing a LoadError with
 * file and line when a value is not what the caller asks for. ReadFile passes a file's text to
 * Parse, whose DataParser walks the nodes recursively and resolves includes, theme entries and
 * `<<` on the way, so readers see plain values. An include calls ReadFile again from inside that
 * walk. A value pulled in from another file keeps that file's name and line, from which Fail
 * builds its message.
 */
#include "engine/scene/Data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "platform/Files.h"

namespace Engine {
namespace {

// The whole text must be used up, so "12px", "1.5" read as an integer, and empty text all fail.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

class DataParser {
public:
    explicit DataParser(const std::string& file) : m_File(std::make_shared<const std::string>(file)) {}

    // `line` is that of the value's key, since an empty value has no place of its own.
    Data Convert(const YAML::Node& node, int line) const {
        Data data;
        data.m_File = m_File;
        data.m_Line = line;

        // Both an alias and an include can refer to what contains them.
        const Nesting nesting;
        if (s_Depth > MaxDepth) data.Fail("nested too deeply; does the value contain itself?");

        if (node.IsScalar()) return ConvertScalar(node, std::move(data));
        if (node.IsMap()) return ConvertMap(node, std::move(data));
        if (node.IsSequence()) {
            data.m_Kind = Data::Kind::List;
            for (const auto& item : node) data.m_Children.push_back(Convert(item, item.Mark().line + 1));
        }
        return data;
    }

private:
    static constexpr int MaxDepth = 100;
    // Static because an include starts a new DataParser: a file that includes itself would
    // otherwise count from 0 each time and never reach MaxDepth.
    static inline int s_Depth = 0;

    // Counts down also when Fail throws, so a bad file does not use up depth for the next load.
    struct Nesting {
        Nesting() { ++s_Depth; }
        ~Nesting() { --s_Depth; }
    };

    static Data ConvertScalar(const YAML::Node& node, Data data) {
        // NamedFile reads the name through Text, so kind and text must be set before the tag is
        // acted on.
        data.m_Kind = Data::Kind::Scalar;
        data.m_Text = node.Scalar();
        const std::string& tag = node.Tag();
        if (tag == "!include") return Data::ReadFile(data.NamedFile(".yaml"));
        // yaml-cpp tags a plain scalar "?" and a quoted one "!", so "$Name" in quotes stays
        // ordinary text.
        if (tag != "?" && tag != "!") data.Fail(fmt::format("unknown tag '{}'; expected !include", tag));

        const bool quoted = tag == "!";
        if (quoted || !data.m_Text.starts_with('$')) return data;
        const Data* value = Resources::Theme().Find(data.m_Text.substr(1));
        if (!value) data.Fail(fmt::format("theme.yaml has no entry '{}'", data.m_Text.substr(1)));
        return *value;
    }

    Data ConvertMap(const YAML::Node& node, Data data) const {
        data.m_Kind = Data::Kind::Map;
        Data base;
        for (const auto& entry : node) {
            Data value = Convert(entry.second, entry.first.Mark().line + 1);
            value.m_Key = entry.first.Scalar();
            if (data.Find(value.m_Key)) value.Fail(fmt::format("'{}' is given twice", value.m_Key));
            (value.m_Key == "<<" ? base : data.m_Children.emplace_back()) = std::move(value);
        }
        // Keys written here win: {b: 3, c: 4} over a base of {a: 1, b: 2} gives a: 1, b: 3, c: 4.
        // Without `<<` the base is null, and Overlay replaces it with the map.
        base.Overlay(data);
        return base;
    }

    std::shared_ptr<const std::string> m_File;
};

Data Data::Parse(const std::string& text, const std::string& file) {
    try {
        return DataParser(file).Convert(YAML::Load(text), 1);
    } catch (const YAML::Exception& error) {
        throw LoadError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Data Data::ReadFile(const std::string& file) {
    const std::optional<std::string> text = Device().files->Read(file);
    if (!text) throw LoadError(fmt::format("{}: the file cannot be read", file));
    return Parse(*text, file);
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a text");
    return m_Text;
}

bool Data::Bool() const {
    if (m_Text != "true" && m_Text != "false") Fail("expected true or false");
    return m_Text == "true";
}

long long Data::Integer(long long min, long long max) const {
    long long value = 0;
    if (!ParseNumber(m_Text, value)) Fail("expected a whole number");
    if (value < min || value > max) Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return value;
}

double Data::Number() const {
    double value = 0;
    // The comparison is negated so that NaN, which from_chars accepts, fails as well.
    if (!ParseNumber(m_Text, value) || !(std::abs(value) <= std::numeric_limits<float>::max())) {
        Fail("expected a number");
    }
    return value;
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return m_Children;
}

std::span<const Data> Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return m_Children;
}

// Fails on a scalar or a list, through Entries, and finds nothing in null. The pointer goes stale
// once this value is changed or destroyed.
const Data* Data::Find(std::string_view key) const {
    for (const Data& entry : Entries()) {
        if (entry.m_Key == key) return &entry;
    }
    return nullptr;
}

const Data& Data::At(std::string_view key) const {
    const Data* entry = Find(key);
    if (!entry) Fail(fmt::format("expected '{}'", key));
    return *entry;
}

Data Data::Without(std::string_view key) const {
    Data rest = *this;
    std::erase_if(rest.m_Children, [&](const Data& entry) { return entry.m_Key == key; });
    return rest;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : Entries()) {
        if (std::ranges::find(keys, entry.m_Key) == keys.end()) entry.FailUnknown("field", entry.m_Key, keys);
    }
}

std::string Data::NamedFile(std::string_view extension) const {
    const std::string name = Text() + std::string(extension);
    std::optional<std::string> file;
    if (!name.starts_with('.')) {
        file = Resources::Locate(name);
    } else if (m_File) {
        // In levels/a/room.yaml, "./door" with ".yaml" gives levels/a/door.yaml. Without a slash,
        // rfind returns npos, and adding 1 wraps it to 0, so the prefix is empty.
        file = m_File->substr(0, m_File->rfind('/') + 1) + name.substr(name.starts_with("./") ? 2 : 0);
    }
    if (!file || !Device().files->Exists(*file)) Fail(fmt::format("there is no file '{}'", name));
    return *file;
}

void Data::Overlay(const Data& other) {
    if (!IsMap() || !other.IsMap()) {
        *this = other;
        return;
    }
    // Later errors about the merged map, such as a missing key, then point at the overlay and not
    // at the base.
    m_File = other.m_File;
    m_Line = other.m_Line;
    for (const Data& entry : other.m_Children) {
        // A new key starts as a null value, which Overlay replaces with a full copy of the entry,
        // key included.
        const auto own = std::ranges::find(m_Children, entry.m_Key, &Data::m_Key);
        (own == m_Children.end() ? m_Children.emplace_back() : *own).Overlay(entry);
    }
}

void Data::Fail(const std::string& cause) const {
    throw LoadError(fmt::format("{}:{}: {}", m_File ? *m_File : "?", m_Line, cause));
}

void Data::FailUnknown(std::string_view what, std::string_view name, std::span<const std::string_view> expected) const {
    if (expected.empty()) Fail(fmt::format("unknown {} '{}'; expected none", what, name));
    Fail(fmt::format("unknown {} '{}'; expected one of {}", what, name, fmt::join(expected, ", ")));
}

}  // namespace Engine
