#pragma once

namespace Zentri {

// Lets scene data name the components of the services.
void RegisterServiceComponents();

}  // namespace Zentri
