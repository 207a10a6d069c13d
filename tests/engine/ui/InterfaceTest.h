#pragma once

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Testing {

class InterfaceTest : public EngineTest {
protected:
    // `children` is a YAML list without its brackets. The canvas is "UI", with one unit for each pixel.
    void LoadCanvas(const std::string& children) { Load("- {name: UI, Canvas: {}, children: [" + children + "]}"); }

    static Engine::RectTransform& RectOf(const std::string& path) { return Engine::RectTransform::Of(Find(path)); }
};

}  // namespace Testing
