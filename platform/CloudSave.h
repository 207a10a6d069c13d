#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// Which of two values of one key survives when they meet.
enum class CloudPersistence { Latest, Highest, Lowest };

struct CloudDate {
    std::int64_t ticks = 0;

    auto operator<=>(const CloudDate&) const = default;
};

// The service's side of one saved value. `value` and `defaultValue` hold the same type, and keep it.
struct CloudVariable {
    using Value = std::variant<int, std::int64_t, float, double, bool, std::string, CloudDate>;

    std::string key;
    CloudPersistence persistence = CloudPersistence::Latest;
    Value value;
    Value defaultValue;
    // A backup is damaged when it lacks a required key, or holds a value for this key that `accepts` turns down.
    bool required = false;
    std::function<bool(const Value&)> accepts;
};

struct CloudEvent {
    enum class Kind {
        InitializeComplete,
        SignedInChanged,  // also, with false, after every failed sign-in
        SignInFailed,
        SignInComplete,  // answers SignIn
        SaveComplete,    // answers Upload
        LoadComplete,    // answers Download, and the automatic load even when its sign-in failed
        NewValues,
    };

    Kind kind = Kind::InitializeComplete;
    bool success = true;  // for SignedInChanged, the new state
};

// The player's game account: a backup of typed values, and leaderboards. No request completes inside its own call.
class CloudSave {
public:
    struct Options {
        bool cloudSaveEnabled = true;
        bool autoSignIn = true;
        bool autoCloudLoad = true;
    };

    virtual ~CloudSave() = default;

    virtual void Start(Options options) = 0;
    // Everything that happened since the last call, in order.
    virtual std::vector<CloudEvent> TakeEvents() = 0;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;

    // The variable takes part in uploads and downloads for as long as its owner keeps it.
    virtual void Track(std::weak_ptr<CloudVariable> variable) = 0;
    // Stores the values as they are now. A failure leaves the earlier backup intact.
    virtual void Upload() = 0;
    // Merges the backup into every variable, or fails and changes none. A key that it lacks reads as its default, and a
    // damaged backup fails.
    virtual void Download() = 0;

    // A board keeps the player's best score. Nothing is submitted while signed out. A score waits for the next
    // OnPreferencesSaved, so that a board is never ahead of the saved account that the score comes from.
    virtual void SubmitScore(const std::string& boardId, std::int64_t score) = 0;
    // The preference store has written all that the game changed so far; the scores that wait are sent. Those that
    // cannot be sent wait on for the next call.
    virtual void OnPreferencesSaved() = 0;
    // An empty id shows every board.
    virtual void ShowLeaderboard(const std::string& boardId) = 0;
};

}  // namespace Platform
