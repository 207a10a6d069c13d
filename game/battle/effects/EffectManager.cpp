/*
 * Turns an effect kind into a scene object through the table in scene data. Named entries are
 * checked against the templates on validation, LoadEffects can load them ahead of use, and
 * CreateEffect looks one up and places it under a parent.
 */
#include "game/battle/effects/EffectManager.h"

#include "game/battle/flow/ResourcesManager.h"
#include "game/battle/flow/RootTransformManager.h"

namespace Tessary {

void EffectManager::EffectInfo::Describe(Engine::Description& d) {
    d.Field("Name", Name);
    d.Field("Kind", Kind);
}

void EffectManager::EffectInfo::Validate() const {
    if (!Name.empty()) ResourcesManager::RequireTemplate(EffectPath, Name);
}

void EffectManager::Describe(Engine::Description& d) {
    d.Field("EffectInfos", EffectInfos);
}

const EffectManager::EffectInfo* EffectManager::GetEffect(Effect_Kind kind) const {
    for (const EffectInfo& info : EffectInfos) {
        // Entries without a name count as unset. Among several of one kind, the first named one
        // wins.
        if (!info.Name.empty() && info.Kind == kind) return &info;
    }
    return nullptr;
}

// Returns null when the kind has no named entry or the object could not be created, so callers
// must check the result.
Engine::SceneObject* EffectManager::CreateEffect(Engine::SceneObject* parent, Effect_Kind kind) {
    const EffectInfo* info = GetEffect(kind);
    if (!info) return nullptr;
    if (!parent) parent = RootTransformManager::instance()->Root_FX;
    Engine::SceneObject* effect = ResourcesManager::instance()->CreateObject(EffectPath, info->Name, parent);
    if (!effect) return nullptr;
    // Places the effect exactly on its parent at normal scale; its rotation is left alone.
    effect->SetLocalPosition(Engine::Vector3(0));
    effect->SetLocalScale(Engine::Vector3(1));
    return effect;
}

void EffectManager::LoadEffects() {
    for (const EffectInfo& info : EffectInfos) {
        if (!info.Name.empty()) ResourcesManager::instance()->Load(EffectPath, info.Name);
    }
}

}  // namespace Tessary
