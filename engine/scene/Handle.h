#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

// Tells whether one object still lives, also after its memory is gone. The default names no object.
class Life {
public:
    bool IsAlive() const { return m_Generation != 0 && s_Generations[m_Slot] == m_Generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    static inline constinit std::vector<std::uint32_t> s_Generations;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

// Whatever a Handle can point at: scene objects, components, and any main-thread class that wants the same safety.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Life GetLife() const { return m_Life; }
    // Never 0; later objects have higher numbers.
    int InstanceID() const { return m_InstanceID; }

    // During Instantiate, the copy of this object when it is part of what is being copied.
    Object* CopyInProgress() const { return m_Copy; }

protected:
    // Makes every handle to this object null.
    void EndLife();

private:
    friend class Cloner;

    Life m_Life;
    int m_InstanceID;
    mutable Object* m_Copy = nullptr;
};

// A pointer that reads as null once its target is destroyed.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target ? target->GetLife() : Life()) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }

    // Following a null handle throws, which ends the current hook and leaves the game running.
    T* operator->() const { return &**this; }
    T& operator*() const;

private:
    T* m_Target = nullptr;
    Life m_Life;
};

[[noreturn]] void ThrowNullHandle();

template <class T>
T& Handle<T>::operator*() const {
    if (!m_Life.IsAlive()) ThrowNullHandle();
    return *m_Target;
}

}  // namespace Engine
