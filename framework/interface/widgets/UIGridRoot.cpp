/*
 * Fills a container with copies of a hidden template and hands them out by index. InitGrid works
 * out the container and its helpers from the template, and must have run before items are counted
 * or read; OnCreate sees to that, and CopyTemplate makes up for it when the root is still unset.
 * The child list of the root is the only record of the items, so counting, lookup and deletion all
 * go by child order, with the template in the first place.
 */
#include "framework/interface/widgets/UIGridRoot.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/DebugEmpty.h"

namespace Zentri {
namespace {

void Discard(Engine::SceneObject& item) {
    // Detaching comes first, so the child count and the indices of later items change at once,
    // whenever the destruction itself takes effect.
    item.SetParent(nullptr);
    Engine::Destroy(&item);
}

}  // namespace

int UIGridRoot::itemCount() const {
    // The template takes one place: 4 children mean 3 items. The max keeps a root without children
    // at 0 instead of -1.
    return m_transGridRoot ? std::max(0, m_transGridRoot->ChildCount() - 1) : 0;
}

void UIGridRoot::InitGrid() {
    if (m_objGridItem) {
        if (!m_transGridRoot) m_transGridRoot = m_objGridItem->Parent();
        m_objGridItem->SetActive(false);
    }
    if (!m_transGridRoot) return;
    if (!m_rectTransGridRoot) m_rectTransGridRoot = m_transGridRoot->GetComponent<Engine::RectTransform>();
    if (!m_gridLayout) m_gridLayout = m_transGridRoot->GetComponent<Engine::GridLayout>();
}

Engine::SceneObject* UIGridRoot::CreateItem(ItemType type, bool bIncludeAllChildren) {
    for (UIGridRoot* grid : Owner().GetComponents<UIGridRoot>()) {
        // The copy is made by the grid that matched, which may be another one than the grid
        // called. A null type accepts the first grid, even one without a template, and then the
        // result is null.
        if (!type || (grid->m_objGridItem && type(*grid->m_objGridItem, bIncludeAllChildren)))
            return grid->CopyTemplate();
        if (!bIncludeAllChildren) DebugEmpty::LogError("UIGridRoot.CreateItem() : a template is of another type");
    }
    return nullptr;
}

void UIGridRoot::DeleteItem(int iIndex) {
    if (Engine::SceneObject* item = Item(iIndex)) Discard(*item);
}

void UIGridRoot::ClearItems() {
    if (m_transGridRoot) {
        for (Engine::SceneObject* child : m_transGridRoot->Children()) {
            if (child != m_objGridItem) Discard(*child);
        }
    }
    ResetScrollPosition();
}

void UIGridRoot::ResetScrollPosition() {
    if (!m_scrollRect) return;
    if (m_scrollRect->Vertical) m_scrollRect->SetVerticalNormalizedPosition(0);
    if (m_scrollRect->Horizontal) m_scrollRect->SetHorizontalNormalizedPosition(0);
}

void UIGridRoot::Describe(Engine::Description& d) {
    d.Field("m_scrollRect", m_scrollRect);
    d.Field("m_objGridItem", m_objGridItem);
    d.Field("m_transGridRoot", m_transGridRoot);
    d.Field("m_rectTransGridRoot", m_rectTransGridRoot);
    d.Field("m_gridLayout", m_gridLayout);
    // Scene data gets the plain copy of this grid's own template, without the search by type
    // across grids.
    d.Handler("CreateItem", &UIGridRoot::CopyTemplate);
    d.Handler("DeleteItem", &UIGridRoot::DeleteItem);
    d.Handler("ClearItems", &UIGridRoot::ClearItems);
}

Engine::SceneObject* UIGridRoot::Item(int index) const {
    // Item 0 is child 1. An unset root gives a count of 0, so the range check also keeps the
    // pointer from being used.
    return index >= 0 && index < itemCount() ? m_transGridRoot->Child(index + 1) : nullptr;
}

Engine::SceneObject* UIGridRoot::CopyTemplate() {
    if (!m_objGridItem) return nullptr;
    if (!m_transGridRoot) InitGrid();
    Engine::SceneObject& item = Engine::Instantiate(*m_objGridItem, m_transGridRoot);
    // The copy is taken from a template that InitGrid has switched off, so it has to be switched
    // on.
    item.SetActive(true);
    return &item;
}

}  // namespace Zentri
