#include "game/Components.h"

namespace Tessary {

void RegisterComponents() {
    RegisterAccountComponents();
    RegisterSoundComponents();
}

}  // namespace Tessary
