/*
 * Writes file lengths as readable text, and passes whole-file reads and writes to the device,
 * turning its failure results into exceptions.
 */
#include "framework/core/serialization/UtilFile.h"

#include <stdexcept>

#include "engine/scene/Application.h"
#include "framework/core/text/Format.h"
#include "platform/Files.h"

namespace Zentri::UtilFile {

std::string FileLengthToString(std::int64_t fileLength) {
    const auto single = static_cast<float>(fileLength);
    const auto precise = static_cast<double>(fileLength);
    // The limits are exclusive: 1023 stays in bytes and 1024 is "1 KB". A negative length also
    // ends here.
    if (single < KILO_BYTE_SIZE) return Format("{0} Bytes", fileLength);
    if (single < MEGA_BYTE_SIZE) return Format("{0:0.##} KB", single / KILO_BYTE_SIZE);
    // Tested as a double because a float rounds 1073741823 up to the limit itself.
    if (precise < GIGA_BYTE_SIZE) return Format("{0:0.##} MB", single / MEGA_BYTE_SIZE);
    if (precise < TERA_BYTE_SIZE) return Format("{0:0.##} GB", precise / GIGA_BYTE_SIZE);
    return Format("{0:0.##} TB", precise / TERA_BYTE_SIZE);
}

std::string ReadAll(const std::string& path) {
    std::optional<std::string> bytes = Engine::Device().files->Read(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    // Without the move, returning the content of the optional would copy the whole file.
    return std::move(*bytes);
}

void WriteAll(const std::string& path, std::string_view bytes) {
    if (!Engine::Device().files->Write(path, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace Zentri::UtilFile
