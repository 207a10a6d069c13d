#pragma once

#include <vector>

#include "framework/core/components/CachedComponent.h"

namespace Zentri {

// Makes copies of templates as its children: some when it is created, and some before its first frame.
class ObjectInstantiater : public CachedComponent {
public:
    void Describe(Engine::Description& d) override;
    void OnCreate() override { InstantiateAll(m_objAwakes); }
    void OnStart() override { InstantiateAll(m_objStarts); }

private:
    void InstantiateAll(const std::vector<Engine::Template>& templates);

    std::vector<Engine::Template> m_objAwakes;
    std::vector<Engine::Template> m_objStarts;
};

}  // namespace Zentri
