/*
 * Names the members that stand for the engine's vectors in saved data, and switches their
 * surrogates on for formatters and selectors.
 */
#include "framework/core/serialization/Surrogates.h"

#include "framework/core/serialization/BinaryFormatter.h"

namespace Zentri {

// Reading looks these names up, so records saved under "x" and "y" fail once a name changes.
void Vector2SerializationSurrogate::DescribeSaved(SavedMembers& saved, Engine::Vector2& vector) {
    saved.Member("x", vector.x);
    saved.Member("y", vector.y);
}

void Vector3SerializationSurrogate::DescribeSaved(SavedMembers& saved, Engine::Vector3& vector) {
    saved.Member("x", vector.x);
    saved.Member("y", vector.y);
    saved.Member("z", vector.z);
}

BinaryFormatter Vector2Extensions::CreateBinaryFormatter() {
    return BinaryFormatter({.hasVector2 = true});
}

void Vector2Extensions::AddVector2Surrogate(SurrogateSelector* ss) {
    // Only ever switches on, so one selector can take both surrogates.
    if (ss) ss->hasVector2 = true;
}

BinaryFormatter Vector3Extensions::CreateBinaryFormatter() {
    return BinaryFormatter({.hasVector3 = true});
}

void Vector3Extensions::AddVector3Surrogate(SurrogateSelector* ss) {
    if (ss) ss->hasVector3 = true;
}

}  // namespace Zentri
