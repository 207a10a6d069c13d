/*
 * Declares the scene's table from effect kinds to template names, with calls to look up, load and
 * create effects.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/components/SceneSingleton.h"

namespace Tessary {

class EffectManager : public Zentri::SceneSingleton<EffectManager> {
public:
    // Prefix for every template name used here: validation, loading and creation must share it, or
    // a checked name could fail later.
    static constexpr std::string_view EffectPath = "FX/";

    enum class Effect_Kind { Hit_Enemy };

    struct EffectInfo {
        std::string Name;
        Effect_Kind Kind = Effect_Kind::Hit_Enemy;

        void Describe(Engine::Description& d);
        void Validate() const;
    };

    std::vector<EffectInfo> EffectInfos;

    void Describe(Engine::Description& d) override;

    const EffectInfo* GetEffect(Effect_Kind kind) const;
    // Without a parent the effect goes under the effect root.
    Engine::SceneObject* CreateEffect(Engine::SceneObject* parent, Effect_Kind kind);
    void LoadEffects();
};

}  // namespace Tessary
