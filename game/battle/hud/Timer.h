#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Tessary {

// The run's clock, its kills and the stage's goal. Hidden until play starts.
class Timer : public Engine::Component {
public:
    Engine::Handle<Engine::Text> TimeText;
    Engine::Handle<Engine::Text> TimeText_Milli;  // optional
    Engine::Handle<Engine::Text> KillCount;
    Engine::Handle<Engine::Text> GoalText_KillCount;
    Engine::Handle<Engine::Text> GoalText_Time;
    Engine::Handle<Engine::SceneObject> GoalRoot_KillCount;
    Engine::Handle<Engine::SceneObject> GoalRoot_Time;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    void OnEnterGame();
    void OnStartGame();
    void Clear() { SetKillCount(0); }
    void SetKillCount(int count);

private:
    void ShowTime(float seconds);
};

}  // namespace Tessary
