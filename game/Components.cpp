#include "game/Components.h"

namespace Tessary {

void RegisterComponents() {
    RegisterAccountComponents();
    RegisterSkillComponents();
    RegisterSoundComponents();
}

}  // namespace Tessary
