/*
 * Registers the account and analytics managers with the engine in one call.
 */
#include "game/Components.h"

#include "game/meta/account/AccountManager.h"
#include "game/meta/account/GameAnalyticsManager.h"

namespace Tessary {

void RegisterAccountComponents() {
    Engine::Register<AccountManager, GameAnalyticsManager>();
}

}  // namespace Tessary
