#include "engine/scene/Handle.h"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

constinit std::vector<std::uint32_t> s_FreeSlots;
int s_LastInstanceID = 0;

}  // namespace

Object::Object() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<std::uint32_t>(Life::s_Generations.size()));
        Life::s_Generations.push_back(1);
    }
    m_Life.m_Slot = s_FreeSlots.back();
    m_Life.m_Generation = Life::s_Generations[m_Life.m_Slot];
    s_FreeSlots.pop_back();
    m_InstanceID = s_LastInstanceID = s_LastInstanceID % std::numeric_limits<int>::max() + 1;
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    if (!m_Life.IsAlive()) return;
    // A slot whose generations have run out is retired, so that no old handle comes back to life.
    if (++Life::s_Generations[m_Life.m_Slot] != 0) s_FreeSlots.push_back(m_Life.m_Slot);
}

void ThrowNullHandle() {
    throw std::logic_error("a null handle was followed");
}

}  // namespace Engine
