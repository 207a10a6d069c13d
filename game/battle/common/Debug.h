/*
 * Gives the framework's DebugEmpty a name in this namespace, adding nothing.
 */
#pragma once

#include "framework/core/DebugEmpty.h"

namespace Tessary {

class Debug : public Zentri::DebugEmpty {};

}  // namespace Tessary
