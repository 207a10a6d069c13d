/*
 * Keeps a material's numbers and textures by name, and describes them to scene data along with its
 * colour and shader. Reading a property never adds it, while setting one adds or replaces it.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/scene/Description.h"

namespace Engine {
namespace {

// An empty mapped_type is 0 for a float and null for a pointer. The maps compare with std::less<>,
// so the search needs no std::string.
template <class Properties>
typename Properties::mapped_type Lookup(const Properties& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? typename Properties::mapped_type{} : found->second;
}

}  // namespace

void Material::Describe(Description& d) {
    d.Field("Color", color);
    d.Field("Shader", shader);
    d.Field("Floats", m_Floats);
    d.Field("Textures", m_Textures);
}

float Material::GetFloat(std::string_view name) const {
    return Lookup(m_Floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    m_Floats[std::string(name)] = value;
}

const Texture* Material::GetTexture(std::string_view name) const {
    return Lookup(m_Textures, name);
}

void Material::SetTexture(std::string_view name, const Texture* texture) {
    m_Textures[std::string(name)] = texture;
}

}  // namespace Engine
