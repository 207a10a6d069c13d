#pragma once

#include <memory>
#include <string>

namespace Zentri {

// A .csv or .txt file under the resources. A `const TextResource*` field takes its path, without the extension.
struct TextResource {
    std::string name;
    std::string text;

    // Null when there is no such file.
    static std::shared_ptr<TextResource> Load(const std::string& path);
};

// Some editors begin a UTF-8 file with this mark, which would become part of its first word.
std::string WithoutByteOrderMark(std::string text);

}  // namespace Zentri
