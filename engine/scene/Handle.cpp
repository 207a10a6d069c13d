#include "engine/scene/Handle.h"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

int s_LastInstanceID = 0;

// Never destroyed, since static objects end in no set order and each gives its slot back.
std::vector<std::uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<std::uint32_t>;
    return *slots;
}

}  // namespace

Object::Object() {
    if (FreeSlots().empty()) {
        FreeSlots().push_back(static_cast<std::uint32_t>(Life::s_Generations.size()));
        Life::s_Generations.push_back(1);
    }
    m_Life.m_Slot = FreeSlots().back();
    m_Life.m_Generation = Life::s_Generations[m_Life.m_Slot];
    FreeSlots().pop_back();
    m_InstanceID = s_LastInstanceID = s_LastInstanceID % std::numeric_limits<int>::max() + 1;
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    if (!m_Life.IsAlive()) return;
    // A slot whose generations have run out is retired, so that no old handle comes back to life.
    if (++Life::s_Generations[m_Life.m_Slot] != 0) FreeSlots().push_back(m_Life.m_Slot);
}

void ThrowNullHandle() {
    throw std::logic_error("a null handle was followed");
}

}  // namespace Engine
