#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessary {

// Hides its object when it is meant for a platform that the game is not built for.
class PlatformSwitch : public Engine::Component {
public:
    enum class Kind { Global, Android, IOS };

    Kind ActivateKind = Kind::Global;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
};

namespace Perrinvale {

// Writes the wording of the store that the game is built for.
class UITextPlatforms : public Engine::Component {
public:
    Engine::Handle<Engine::Text> Target;
    std::string Text_Android;
    std::string Text_Onestroe;
    std::string Text_IOS;

    void Describe(Engine::Description& d) override;
    void OnStart() override;

    const std::string& CurrentText() const { return Text_Android; }
};

}  // namespace Perrinvale
}  // namespace Tessary
