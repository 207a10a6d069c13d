#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/CloudSave.h"

// The form of the files in the cloud folder:
//     {"checksum": "…", "values": {"Point": {"type": "long", "value": "120"}}}
// Values are texts so that every float survives. The checksum tells damage that is still valid JSON.
namespace Platform::CloudFile {

using Values = std::map<std::string, CloudVariable::Value>;

// Nothing when a key or a text is not UTF-8.
std::optional<std::string> Encode(const Values& values);
// Nothing for a damaged file.
std::optional<Values> Decode(const std::string& text);

}  // namespace Platform::CloudFile
