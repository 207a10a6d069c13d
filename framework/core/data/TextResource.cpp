/*
 * Loads a text resource by trying one extension after the other, and strips a leading UTF-8 mark
 * before the text is stored.
 */
#include "framework/core/data/TextResource.h"

#include "engine/scene/Resources.h"

namespace Zentri {

std::shared_ptr<TextResource> TextResource::Load(const std::string& path) {
    // When both files exist, the .csv is the one used.
    for (const char* extension : {".csv", ".txt"}) {
        if (std::optional<std::string> bytes = Engine::Resources::ReadBytes(path + extension)) {
            return std::make_shared<TextResource>(TextResource{path, WithoutByteOrderMark(std::move(*bytes))});
        }
    }
    return nullptr;
}

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (text.starts_with(Mark)) text.erase(0, Mark.size());
    return text;
}

}  // namespace Zentri
