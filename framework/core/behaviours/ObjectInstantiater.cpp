/*
 * Copies the templates of one list under this object, in list order and skipping empty entries;
 * which list is used depends on the calling hook.
 */
#include "framework/core/behaviours/ObjectInstantiater.h"

namespace Zentri {

void ObjectInstantiater::Describe(Engine::Description& d) {
    d.Field("m_objAwakes", m_objAwakes);
    d.Field("m_objStarts", m_objStarts);
}

void ObjectInstantiater::InstantiateAll(const std::vector<Engine::Template>& templates) {
    for (const Engine::Template& original : templates) {
        if (original) Engine::Instantiate(*original, &transform());
    }
}

}  // namespace Zentri
