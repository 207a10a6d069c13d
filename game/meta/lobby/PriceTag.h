#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Tessary {

// Makes a buy button look unavailable for as long as its price is beyond the account's points.
class PriceTag : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> AffordableObj;
    Engine::Handle<Engine::SceneObject> ShortObj;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    void SetPrice(std::int64_t price);
    // Tells whether the points suffice, and sounds the purchase or the refusal. It pays nothing.
    static bool Approve(std::int64_t price);

private:
    void Show();

    std::int64_t m_Price = 0;
};

}  // namespace Tessary
