/*
 * Loads templates on demand, keeps them by name and makes scene copies of them. CreateObject goes
 * through Load, which asks the cache first, so a template loaded ahead is ready when the first
 * copy is wanted. RequireTemplate stands apart: it neither reads nor fills the cache, and it
 * raises an error where the others return null.
 */
#include "game/battle/flow/ResourcesManager.h"

#include "engine/render/Texture.h"

namespace Tessary {

void ResourcesManager::Describe(Engine::Description& d) {
    d.Field("PlayerShader", PlayerShader);
    d.Field("PlayerTransparentShader", PlayerTransparentShader);
    d.Field("DissolveShader", DissolveShader);
    d.Field("DissolveNoiseTexture", DissolveNoiseTexture);
}

const Engine::SceneObject& ResourcesManager::RequireTemplate(std::string_view path, const std::string& name) {
    const std::string full = std::string(path) + name;
    const Engine::SceneObject* original = Engine::Resources::LoadTemplate(full);
    Engine::Require(original, "there is no template '" + full + "'");
    return *original;
}

const Engine::SceneObject* ResourcesManager::Load(std::string_view path, const std::string& name) {
    if (const Engine::SceneObject* cached = GetLoadedObject(name)) return cached;
    Engine::SceneObject* original = Engine::Resources::LoadTemplate(std::string(path) + name);
    // Only a template that was found is stored, so a missing name is looked up again at the next
    // request.
    if (original) m_Templates[name] = original;
    return original;
}

const Engine::SceneObject* ResourcesManager::GetLoadedObject(const std::string& name) const {
    const auto entry = m_Templates.find(name);
    return entry == m_Templates.end() ? nullptr : entry->second.Get();
}

Engine::SceneObject* ResourcesManager::CreateObject(std::string_view path, const std::string& name,
                                                    Engine::SceneObject* parent) {
    const Engine::SceneObject* original = Load(path, name);
    return original ? &Engine::Instantiate(*original, parent) : nullptr;
}

}  // namespace Tessary
