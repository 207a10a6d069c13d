/*
 * Turns the game's own board names into the service's ids through application settings, and hands
 * scores to the device's cloud save under those ids.
 */
#include "framework/services/cloud/Leaderboards.h"

#include "engine/scene/Application.h"
#include "platform/CloudSave.h"

namespace Zentri::Leaderboards {

std::string GetPlatformID(const std::string& internalID) {
    return internalID.empty() ? std::string() : Engine::Application::Setting("leaderboard." + internalID);
}

void SubmitScore(const std::string& internalID, std::int64_t score) {
    Engine::Device().cloudSave->SubmitScore(GetPlatformID(internalID), score);
}

}  // namespace Zentri::Leaderboards
