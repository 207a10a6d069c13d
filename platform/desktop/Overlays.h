#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class CardVideo;

// What a phone's services would show over the game. The desktop's leave it here, and the launcher takes and draws it.
struct Overlays {
    enum class Toast { Copied, NotCopied, PictureSaved };

    struct Score {
        std::string boardId;
        std::int64_t best = 0;

        bool operator==(const Score&) const = default;
    };

    std::shared_ptr<CardVideo> video;
    std::optional<std::vector<Score>> leaderboard;
    std::optional<Toast> toast;
};

}  // namespace Platform
