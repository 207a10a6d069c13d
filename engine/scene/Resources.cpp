/*
 * Finds files in a list of folders and keeps loaded templates and data in one cache by type and
 * path. The cache owns what LoadTemplate and ReadData hand out, so those pointers and references
 * hold until Clear. The theme is kept apart and read on first use.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/Loader.h"
#include "engine/scene/SceneObject.h"
#include "platform/Files.h"

namespace Engine {
namespace {

std::vector<std::string> s_Folders;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> s_Cache;
std::optional<Data> s_Theme;

}  // namespace

void Resources::AddFolder(const std::string& folder) {
    // Goes in front, so the folder added last is searched first and its files hide those of the
    // same path elsewhere.
    s_Folders.insert(s_Folders.begin(), folder);
}

std::optional<std::string> Resources::Locate(std::string_view path) {
    for (const std::string& folder : s_Folders) {
        std::string file = folder + '/' + std::string(path);
        if (Device().files->Exists(file)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    return file ? Device().files->Read(*file) : std::nullopt;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    const std::string name(path);
    // A reference into a std::map stays valid while loading this template adds entries for others.
    std::shared_ptr<void>& cached = Cached(typeid(SceneObject), name);
    if (cached) return static_cast<SceneObject*>(cached.get());

    const std::optional<std::string> file = Locate(name + ".yaml");
    // The slot stays empty, so a later call looks for the file again.
    if (!file) return nullptr;

    // Cached before it is filled in, so that templates may refer to each other.
    const auto root = std::make_shared<SceneObject>(name.substr(name.rfind('/') + 1));
    cached = root;
    try {
        Loader::BuildTemplate(Data::ReadFile(*file), *root);
    } catch (...) {
        // Without this, the next call would find the half-built template and return it as
        // finished.
        cached.reset();
        throw;
    }
    return root.get();
}

const Data& Resources::ReadData(const std::string& file) {
    std::shared_ptr<void>& cached = Cached(typeid(Data), file);
    if (!cached) cached = std::make_shared<Data>(Data::ReadFile(file));
    return *static_cast<const Data*>(cached.get());
}

const Data& Resources::Theme() {
    if (!s_Theme) {
        // Also ends the recursion: a call to Theme() during the read below finds this empty one.
        s_Theme.emplace();  // the theme cannot use its own entries
        const std::string file = Device().files->AssetFolder() + "/theme.yaml";
        if (Device().files->Exists(file)) s_Theme = Data::ReadFile(file);
    }
    return *s_Theme;
}

std::shared_ptr<void>& Resources::Cached(std::type_index type, const std::string& path) {
    // A miss creates an empty slot, which callers take as not loaded yet and fill in place. With
    // the type in the key, one path can serve several kinds of resource.
    return s_Cache[{type, path}];
}

void Resources::Clear() {
    // Templates first: their components may still use other resources.
    std::erase_if(s_Cache, [](const auto& entry) { return entry.first.first == typeid(SceneObject); });
    s_Cache.clear();
    s_Folders.clear();
    s_Theme.reset();
}

}  // namespace Engine
