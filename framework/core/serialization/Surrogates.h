#pragma once

#include <string_view>

#include "engine/scene/Math.h"

// The engine's vectors know nothing of saving. A surrogate describes each for a formatter that has been given it.
namespace Zentri {

class BinaryFormatter;
class SavedMembers;

struct SurrogateSelector {
    bool hasVector2 = false;
    bool hasVector3 = false;
};

struct Vector2SerializationSurrogate {
    static constexpr std::string_view SavedName = "Engine.Vector2";
    static void DescribeSaved(SavedMembers& saved, Engine::Vector2& vector);
};

struct Vector3SerializationSurrogate {
    static constexpr std::string_view SavedName = "Engine.Vector3";
    static void DescribeSaved(SavedMembers& saved, Engine::Vector3& vector);
};

namespace Vector2Extensions {

BinaryFormatter CreateBinaryFormatter();
void AddVector2Surrogate(SurrogateSelector* ss);

}  // namespace Vector2Extensions

namespace Vector3Extensions {

BinaryFormatter CreateBinaryFormatter();
void AddVector3Surrogate(SurrogateSelector* ss);

}  // namespace Vector3Extensions

}  // namespace Zentri
