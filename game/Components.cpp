#include "game/Components.h"

namespace Tessary {

void RegisterComponents() {
    RegisterAccountComponents();
}

}  // namespace Tessary
