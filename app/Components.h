#pragma once

namespace App {

// Lets scene data name the components of every layer.
void RegisterComponents();

}  // namespace App
