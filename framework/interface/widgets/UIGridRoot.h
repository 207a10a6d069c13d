#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class GridLayout;
class RectTransform;
class ScrollView;
}  // namespace Engine

namespace Zentri {

// A list whose items are copies of a hidden template, the container's first child. Several may share an object, each
// with a template of its own.
class UIGridRoot : public Engine::Component {
public:
    // Stands for a class of components: finds one on the object, or also below it.
    using ItemType = Engine::Component* (*)(const Engine::SceneObject& item, bool includeChildren);

    template <class T>
    static Engine::Component* TypeOf(const Engine::SceneObject& item, bool includeChildren) {
        return includeChildren ? item.GetComponentInChildren<T>(Engine::SceneObject::Search::All)
                               : item.GetComponent<T>();
    }

    Engine::SceneObject* transformRoot() const { return m_transGridRoot; }
    Engine::RectTransform* rectTransformRoot() const { return m_rectTransGridRoot; }
    Engine::GridLayout* gridLayout() const { return m_gridLayout; }
    int itemCount() const;

    void InitGrid();

    // From the first grid on this object whose template has the type; without a type, from the first. Null if none.
    Engine::SceneObject* CreateItem(ItemType type, bool bIncludeAllChildren);
    template <class T>
    T* CreateItem(bool bIncludeAllChildren = false) {
        const Engine::SceneObject* item = CreateItem(&TypeOf<T>, bIncludeAllChildren);
        return item ? static_cast<T*>(TypeOf<T>(*item, bIncludeAllChildren)) : nullptr;
    }

    // Null for an index outside the items.
    template <class T>
    T* GetItem(int iIndex) const {
        const Engine::SceneObject* item = Item(iIndex);
        return item ? item->GetComponent<T>() : nullptr;
    }

    // Deleted items are out of the list at once.
    void DeleteItem(int iIndex);
    void ClearItems();
    void ResetScrollPosition();

    void Describe(Engine::Description& d) override;
    void OnCreate() override { InitGrid(); }

private:
    Engine::SceneObject* Item(int index) const;
    Engine::SceneObject* CopyTemplate();

    Engine::Handle<Engine::ScrollView> m_scrollRect;
    Engine::Handle<Engine::SceneObject> m_objGridItem;
    Engine::Handle<Engine::SceneObject> m_transGridRoot;  // the template's parent when unset
    Engine::Handle<Engine::RectTransform> m_rectTransGridRoot;
    Engine::Handle<Engine::GridLayout> m_gridLayout;
};

}  // namespace Zentri
