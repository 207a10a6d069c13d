#pragma once

#include "engine/ui/Canvas.h"

namespace Tessary {

// Keeps the whole layout on the screen: a screen that is wider than the reference matches its height, any other its
// width.
class UICanvasScaler : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasScaler> Scaler;  // the one on this object when unset

    void MatchCanvasScaler(Engine::Vector2 resolution) const;

    void Describe(Engine::Description& d) override { d.Field("Scaler", Scaler); }
    void OnStart() override;

private:
    void OnScreenResolution(Engine::Vector2 resolution) const { MatchCanvasScaler(resolution); }
};

}  // namespace Tessary
