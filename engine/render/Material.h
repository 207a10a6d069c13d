#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace Engine {

class Description;
class Texture;

enum class Shader {
    Normal,      // lit
    SeeThrough,  // pale and half transparent
    Dissolve,    // eaten away where "_NoiseTex" is darker than "_Level", with a glowing edge
    Unlit,
    Additive,  // unlit, and only adds light
    Shimmer,   // for interface images: a gleam passes once for each whole number of "_Timer"
};

// How something is drawn. It is a plain value: each renderer has its own, and changing it costs nothing.
class Material {
public:
    Color color;
    Shader shader = Shader::Normal;

    void Describe(Description& d);

    // A property that was never set is 0 or null.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    const Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Texture* texture);

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, const Texture*, std::less<>> m_Textures;
};

}  // namespace Engine
