#pragma once

#include <string>

#include "framework/core/DebugEmpty.h"
#include "framework/core/pools/ObjectPool.h"

namespace Zentri {

// The component on each instance of an ObjectPool<T>. T is the deriving class.
template <class T>
class PooledComponent : public CachedComponent {
public:
    void OnDestroy() override {
        ObjectPool<T>* pool = m_bInPool ? FindPool() : nullptr;
        if (!pool) return;
        DebugEmpty::LogWarningFormat("Do not Destroy ManagedObject - '{0}'. use ObjectPoolManager.PushInstance().",
                                     Owner().Name());
        pool->RemoveInstance(static_cast<T*>(this));
    }

    void OnApplicationQuit() override { m_bInPool = false; }

    const std::string& poolName() const { return m_szPoolName; }
    // It belongs to a pool, also while it is handed out.
    bool isInPool() const { return m_bInPool; }

    void BackToPool() {
        if (ObjectPool<T>* pool = FindPool()) pool->PushInstance(static_cast<T*>(this));
    }

    void InitInstance(std::string szPoolName) {
        Owner().SetActive(false);
        m_szPoolName = std::move(szPoolName);
        m_bInPool = true;
    }

    void RestoreInstance(const T* argTemplate) {
        Owner().SetActive(false);
        m_bInPool = true;
        RestoreDefault(argTemplate);
    }

    void DelInstance() { m_szPoolName.clear(); }

    // Undoes what a use has changed. The template is null for an instance that has not been used yet.
    virtual void RestoreDefault(const T* /*argTemplate*/) {}

private:
    ObjectPool<T>* FindPool() const { return RegisteredComponent::GetCachedBehaviour<ObjectPool<T>>(m_szPoolName); }

    std::string m_szPoolName;
    bool m_bInPool = false;
};

}  // namespace Zentri
