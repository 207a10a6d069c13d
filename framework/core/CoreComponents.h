#pragma once

namespace Zentri {

// Lets scene data name the components of the framework's core.
void RegisterCoreComponents();

}  // namespace Zentri
