#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "framework/core/components/SceneSingleton.h"

namespace Tessary {

// The templates of a run, by folder and name, and the looks that the player and the enemies switch between.
class ResourcesManager : public Zentri::SceneSingleton<ResourcesManager> {
public:
    Engine::Shader PlayerShader = Engine::Shader::Normal;
    Engine::Shader PlayerTransparentShader = Engine::Shader::SeeThrough;
    Engine::Shader DissolveShader = Engine::Shader::Dissolve;
    const Engine::Texture* DissolveNoiseTexture = nullptr;

    void Describe(Engine::Description& d) override;

    // For a Validate, so that a table which names a missing or broken template stops the load.
    static const Engine::SceneObject& RequireTemplate(std::string_view path, const std::string& name);

    // The cache knows a template by its name alone, so no two folders may share a name. Each gives null for none.
    const Engine::SceneObject* Load(std::string_view path, const std::string& name);
    const Engine::SceneObject* GetLoadedObject(const std::string& name) const;
    Engine::SceneObject* CreateObject(std::string_view path, const std::string& name,
                                      Engine::SceneObject* parent = nullptr);
    void Clear() { m_Templates.clear(); }

private:
    std::map<std::string, Engine::Handle<Engine::SceneObject>> m_Templates;
};

}  // namespace Tessary
