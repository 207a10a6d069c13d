#pragma once

namespace Zentri {

// Lets scene data name the components of the interface kit.
void RegisterInterfaceComponents();

}  // namespace Zentri
