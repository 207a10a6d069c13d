#pragma once

#include <string>
#include <vector>

#include "framework/core/components/RegisteredComponent.h"

namespace Zentri {

// A named stock of copies of a template, which are switched off and used again instead of being destroyed. T derives
// from PooledComponent<T>. The instances find their pool by name, so scene data sets `isRegistered`.
template <class T>
class ObjectPool : public RegisteredComponent {
public:
    void Describe(Engine::Description& d) override {
        RegisteredComponent::Describe(d);
        d.Field("m_szPoolName", m_szPoolName);
        d.Field("m_bCreateAtRoot", m_bCreateAtRoot);
        d.Field("m_template", m_template);
        d.Field("m_iPoolSize", m_iPoolSize);
    }

    void Validate() const override {
        Engine::Require(!m_template || TemplateInstance(), "m_template lacks the component that this pool holds");
    }

    void OnStart() override { Initialize(TemplateInstance()); }
    std::string BehaviourKey() const override { return m_szPoolName; }

    int activeCount() const { return static_cast<int>(m_lstActives.size()); }
    int inactiveCount() const { return static_cast<int>(m_stackInactives.size()); }

    // Fills the stock up to the pool's size.
    virtual void Initialize(T* argTemplate) {
        m_template = argTemplate ? &argTemplate->Owner() : nullptr;
        isRegistered = true;
        while (m_template && inactiveCount() < m_iPoolSize) Store(CreateInstance(), nullptr);
    }

    // The instance that came back last, or a new one. Null without stock and template.
    T* PopInstance() {
        T* instance = nullptr;
        // One that was destroyed before it had ever been active could not tell its pool.
        while (!instance && !m_stackInactives.empty()) {
            instance = m_stackInactives.back();
            m_stackInactives.pop_back();
        }
        if (!instance) instance = CreateInstance();
        if (!instance) return nullptr;
        // Shown first, so that one that asks to go back as it wakes is not handed out and stocked at once.
        instance->Owner().SetActive(true);
        m_lstActives.emplace_back(instance);
        return instance;
    }

    // Only what is handed out is taken back.
    void PushInstance(T* poolInstance) {
        if (poolInstance && std::erase(m_lstActives, poolInstance)) Store(poolInstance, TemplateInstance());
    }

    void PushAllInstances() {
        for (T* instance : std::exchange(m_lstActives, {})) {
            if (instance) Store(instance, TemplateInstance());
        }
    }

    // Forgets the instance without destroying it.
    void RemoveInstance(T* poolInstance) {
        if (poolInstance && !std::erase(m_lstActives, poolInstance)) std::erase(m_stackInactives, poolInstance);
    }

    T* CreateInstance() {
        if (!m_template) return nullptr;
        Engine::SceneObject& object = Engine::Instantiate(*m_template, m_bCreateAtRoot ? nullptr : &transform());
        T* instance = object.GetComponent<T>();
        instance->InitInstance(BehaviourKey());
        return instance;
    }

protected:
    ObjectPool() = default;

private:
    T* TemplateInstance() const { return m_template ? m_template->GetComponent<T>() : nullptr; }

    void Store(T* instance, const T* original) {
        m_stackInactives.emplace_back(instance);
        instance->RestoreInstance(original);
    }

    std::string m_szPoolName = "edit pool name";
    bool m_bCreateAtRoot = false;
    Engine::Template m_template;
    int m_iPoolSize = 20;
    std::vector<Engine::Handle<T>> m_stackInactives;
    std::vector<Engine::Handle<T>> m_lstActives;
};

}  // namespace Zentri
