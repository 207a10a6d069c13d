#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tessary {

// A developer's key: Backspace saves a screenshot into a folder under the current directory.
class mrSc : public Engine::Component {
public:
    std::string mSC_Folder = "_sc";
    std::string mName;

    void Describe(Engine::Description& d) override;
    void OnFrame() override;

private:
    Engine::Routine CoCapture(std::string file);
};

}  // namespace Tessary
