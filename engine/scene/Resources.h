#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Data.h"

namespace Engine {

class SceneObject;

// The files under assets/resources/, by their path below it. What is loaded stays until the application ends.
class Resources {
public:
    // Searches `folder` ahead of the folders added before it. A scene's own `resources` folder is added this way.
    static void AddFolder(const std::string& folder);

    // `path` includes the extension.
    static std::optional<std::string> Locate(std::string_view path);
    static std::optional<std::string> ReadBytes(std::string_view path);

    // The inactive original for Instantiate, or null when there is no such file. A broken file throws.
    static SceneObject* LoadTemplate(std::string_view path);

    // A sprite, mesh, clip or the like, or null when there is no such file. A broken file throws. The type provides
    //     static std::shared_ptr<T> Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        std::shared_ptr<void>& cached = Cached(typeid(T), path);
        if (!cached) cached = T::Load(path);
        return static_cast<T*>(cached.get());
    }

    // A file that others build on, parsed once. `file` is a full path.
    static const Data& ReadData(const std::string& file);
    // The named values of assets/theme.yaml.
    static const Data& Theme();

private:
    friend class Application;

    static std::shared_ptr<void>& Cached(std::type_index type, const std::string& path);
    static void Clear();
};

}  // namespace Engine
