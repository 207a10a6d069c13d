#pragma once

#include <cstdint>
#include <string>

// The game knows a board by a name of its own. The service's id for "NAME" is the setting "leaderboard.NAME".
namespace Zentri::Leaderboards {

// Empty for an empty name, which the service's overlay takes to mean every board.
std::string GetPlatformID(const std::string& internalID);
void SubmitScore(const std::string& internalID, std::int64_t score);

}  // namespace Zentri::Leaderboards
