/*
 * Passes the play manager's shared event on to listeners set in scene data, testing at each call
 * whether the object is active.
 */
#include "game/battle/flow/EnterGameEvent.h"

#include "game/battle/flow/PlayManager.h"

namespace Tessary {

void EnterGameEvent::Describe(Engine::Description& d) {
    d.Field("onEnterGame", onEnterGame);
}

void EnterGameEvent::OnCreate() {
    PlayManager::onEnterGame.Add({this, [this] {
                                      if (Owner().IsActiveInHierarchy()) onEnterGame.Invoke();
                                  }});
}

}  // namespace Tessary
