#pragma once

#include "engine/scene/Component.h"

namespace Zentri {

// A marker without fields or behaviour.
class UserIdentity : public Engine::Component {};

}  // namespace Zentri
