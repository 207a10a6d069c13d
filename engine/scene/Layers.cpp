/*
 * Maps layer names to bit numbers in one static table, which starts with the built-in names and
 * grows through Define until Reset.
 */
#include "engine/scene/Layers.h"

#include <map>

namespace Engine {
namespace {

using Names = std::map<std::string, int, std::less<>>;

Names BuiltIn() {
    return {{"Default", Layers::Default}, {"UI", Layers::UI}, {"Player", Layers::Player}};
}

Names s_Names = BuiltIn();

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto entry = s_Names.find(name);
    return entry == s_Names.end() ? std::nullopt : std::optional(entry->second);
}

// The list of known names is gathered only for the error message, once the lookup has failed.
int Layers::Read(std::string_view name, const Data& where) {
    if (const std::optional<int> layer = Find(name)) return *layer;
    std::vector<std::string_view> known;
    for (const auto& entry : s_Names) known.push_back(entry.first);
    where.FailUnknown("layer", name, known);
}

void Layers::Define(const std::string& name, int layer) {
    // A name that exists already, even a built-in one, takes the new number.
    s_Names[name] = layer;
}

void Layers::Reset() {
    s_Names = BuiltIn();
}

void Codec<LayerMask>::Read(const Data& data, LayerMask& value, SceneObject*) {
    // Clears the default of all layers first, so an empty list gives an empty mask. Layers 0 and 8
    // give 1 | 256 = 257.
    value.bits = 0;
    for (const Data& name : data.Items()) value.bits |= 1u << Layers::Read(name);
}

}  // namespace Engine
