#pragma once

#include "engine/scene/Component.h"

namespace Tessary {

// Keeps the framework's language, which its localization table speaks, in step with the account's.
class LanguageLink : public Engine::Component {
public:
    void OnStart() override { StartRoutine(CoFollowAccount()); }

private:
    Engine::Routine CoFollowAccount();
};

}  // namespace Tessary
