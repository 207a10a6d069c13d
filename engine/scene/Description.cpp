/*
 * Fills C++ objects from Data and copies them, going by a list of fields kept as byte offsets.
 * AddField records a field's offset beside its type-specific read and copy functions, and Read and
 * Copy later apply these to other instances of the same type. Single values end in the ReadPlain
 * overloads, ReadEnumerator or the template reader, with vectors and colours built from the
 * simpler ones. A value that does not fit raises a LoadError at the place of its data.
 */
#include "engine/scene/Description.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// A list may leave out the coordinates after the first `fewest`, which are then 0.
template <glm::length_t N>
void ReadVector(const Data& data, glm::vec<N, float>& value, std::size_t fewest = N) {
    // One number fills every axis. A list starts from 0, so [1, 2] read as a Vector3 gives 1, 2,
    // 0.
    value = glm::vec<N, float>(data.IsScalar() ? static_cast<float>(data.Number()) : 0);
    if (data.IsScalar()) return;
    if (data.Items().size() < fewest || data.Items().size() > N) data.Fail(fmt::format("expected {} numbers", N));
    int axis = 0;
    for (const Data& item : data.Items()) ReadPlain(item, value[axis++]);
}

Color ReadHexColor(const Data& data) {
    // Without quotes, YAML takes the # for a comment and the value arrives as null, which fails
    // below.
    std::string text = data.IsScalar() ? data.Text() : "";
    // "#ff8000" becomes "#ff8000ff", whose channels are 0xff, 0x80, 0 and 0xff over 255: 1, about
    // 0.5, 0 and 1.
    if (text.size() == 7) text += "ff";
    std::uint32_t bits = 0;
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
        data.Fail("expected a colour, as \"#rrggbb\" or \"#rrggbbaa\" in quotes");
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Description::AddField(NamedField field, const void* member) {
    field.offset = reinterpret_cast<std::uintptr_t>(member) - reinterpret_cast<std::uintptr_t>(m_Instance);
    // A member below the instance wraps to a huge unsigned offset, so one comparison catches both
    // sides.
    if (field.offset >= m_Size) throw std::logic_error(fmt::format("the field '{}' is not a member", field.name));
    m_Fields.push_back(field);
}

// Fields that the data leaves out keep the value they had in the instance.
void Description::Read(const Data& data, void* instance, SceneObject* owner) const {
    for (const Data& entry : data.Entries()) {
        const auto field = std::ranges::find(m_Fields, entry.Key(), &NamedField::name);
        if (field == m_Fields.end()) {
            std::vector<std::string_view> names;
            for (const NamedField& known : m_Fields) names.push_back(known.name);
            entry.FailUnknown("field", entry.Key(), names);
        }
        field->read(entry, static_cast<std::byte*>(instance) + field->offset, owner);
    }
    for (const NamedField& field : m_Fields) {
        // At throws for a missing name, and IsNull also refuses one given without a value.
        if (field.required && data.At(field.name).IsNull()) data.Fail(fmt::format("expected '{}'", field.name));
    }
}

void Description::Copy(const void* from, void* to) const {
    for (const NamedField& field : m_Fields) {
        field.copy(static_cast<const std::byte*>(from) + field.offset, static_cast<std::byte*>(to) + field.offset);
    }
}

const Description::NamedHandler* Description::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(m_Handlers, name, &NamedHandler::name);
    return handler == m_Handlers.end() ? nullptr : &*handler;
}

void ValidateAt(const Data& data, const std::function<void()>& validate) {
    try {
        validate();
    } catch (const LoadError&) {
        // A LoadError already names its place. It must be caught first, being a std::exception
        // itself.
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

void ReadPlain(const Data& data, bool& value) {
    value = data.Bool();
}

void ReadPlain(const Data& data, float& value) {
    // Number has refused values beyond float's range, so the cast cannot overflow.
    value = static_cast<float>(data.Number());
}

void ReadPlain(const Data& data, double& value) {
    value = data.Number();
}

void ReadPlain(const Data& data, std::string& value) {
    value = data.Text();
}

void ReadPlain(const Data& data, Vector2& value) {
    ReadVector(data, value);
}

void ReadPlain(const Data& data, Vector3& value) {
    ReadVector(data, value, 2);
}

void ReadPlain(const Data& data, Vector4& value) {
    ReadVector(data, value);
}

void ReadPlain(const Data& data, Color& value) {
    if (!data.IsList()) {
        value = ReadHexColor(data);
    } else if (data.Items().size() == 2) {
        value = ReadHexColor(data.Items()[0]).WithAlpha(ReadValue<float>(data.Items()[1]));
    } else {
        Vector4 channels;
        ReadVector(data, channels, 3);
        // ReadVector leaves a missing fourth channel at 0, so a list of three needs its alpha set
        // to 1 here.
        value = {channels.r, channels.g, channels.b, data.Items().size() == 4 ? channels.a : 1};
    }
}

void ReadPlain(const Data& data, Rect& value) {
    const auto numbers = ReadValue<std::array<float, 4>>(data);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

int ReadEnumerator(const Data& data, std::span<const Enumerator> members) {
    std::vector<std::string_view> names;
    for (const Enumerator& member : members) {
        if (member.name == data.Text()) return member.value;
        names.push_back(member.name);
    }
    data.FailUnknown("enumerator", data.Text(), names);
}

void Codec<Template>::Read(const Data& data, Template& value, SceneObject*) {
    // Null clears the field, while a path that loads nothing is an error.
    value = data.IsNull() ? nullptr : Resources::LoadTemplate(data.Text());
    if (!value && !data.IsNull()) data.Fail(fmt::format("there is no template '{}'", data.Text()));
}

}  // namespace Engine
