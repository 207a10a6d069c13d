#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Description.h"

namespace Engine {

// The 32 layers that sort objects for physics and cameras. A scene file names those that it adds.
class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Player = 8;

    static std::optional<int> Find(std::string_view name);
    // Refuses an unknown name.
    static int Read(const Data& name) { return Read(name.Text(), name); }
    static int Read(std::string_view name, const Data& where);
    static void Define(const std::string& name, int layer);
    static void Reset();
};

// A set of layers, written as a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

template <>
struct Codec<LayerMask> {
    static void Read(const Data& data, LayerMask& value, SceneObject* owner);
};

}  // namespace Engine
