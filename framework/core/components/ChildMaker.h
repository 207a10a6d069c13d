#pragma once

#include "framework/core/components/CachedComponent.h"

namespace Zentri {

// Makes the rows of a list as its own children. A row keeps its template's local placement.
class ChildMaker : public CachedComponent {
public:
    // Null when either is null.
    static ChildMaker* CreateChildMaker(Engine::SceneObject* argObject, Engine::SceneObject* argTemplate);

    void Describe(Engine::Description& d) override;

    int childCount() const { return transform().ChildCount(); }

    // Null without a template, or when the row has no T.
    template <class T>
    T* CreateChild() {
        return CreateFrom<T>(m_templateChild);
    }

    template <class T>
    T* CreateChild(const T* argTemplate) {
        return CreateFrom<T>(argTemplate ? &argTemplate->Owner() : nullptr);
    }

    template <class T>
    T* GetChild(int index) const {
        const Engine::SceneObject* row = transform().Child(index);
        return row ? row->GetComponent<T>() : nullptr;
    }

    // The rows leave at once, so a list rebuilt in the same frame starts at index 0.
    void ClearChildren();

    void BackupPosition() { m_posBackup = transform().LocalPosition(); }
    void RestorePosition() { transform().SetLocalPosition(m_posBackup); }

private:
    template <class T>
    T* CreateFrom(const Engine::SceneObject* original) {
        return original ? Engine::Instantiate(*original, &transform()).GetComponent<T>() : nullptr;
    }

    Engine::Template m_templateChild;
    Engine::Vector3 m_posBackup{0};
};

}  // namespace Zentri
