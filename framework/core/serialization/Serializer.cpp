#include "framework/core/serialization/Serializer.h"

#include <sstream>

namespace Zentri {

// The copy swallows what a failing source throws, and a stream that is cut short then fails to parse.
std::string Serializer::ReadRest(std::istream& stream) {
    std::ostringstream rest;
    rest << stream.rdbuf();
    return rest.str();
}

}  // namespace Zentri
