/*
 * Gives interface tests a fixture with the interface components registered, quick access to the
 * text of a widget by its path, and a list in which callbacks note their calls.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "framework/interface/InterfaceComponents.h"
#include "tests/support/EngineTest.h"

namespace Testing {

class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { Zentri::RegisterInterfaceComponents(); }

    static const std::string& TextOf(const std::string& path) { return Get<Engine::Text>(path).GetText(); }

    // A callback that notes its call in m_Heard.
    auto Note(const std::string& what) {
        return [this, what] { m_Heard.push_back(what); };
    }

    std::vector<std::string> m_Heard;
};

}  // namespace Testing
