#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// One video at a time, which the player may watch for a reward. The calls are for the main thread.
class RewardedVideo {
public:
    // Rewarded and Closed come in either order.
    enum class Event { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

    struct Request {
        std::string unitId;
        std::map<std::string, std::string> extras;
    };

    virtual ~RewardedVideo() = default;

    // The listener is called on any thread, and never after this object is gone.
    virtual void SetListener(std::function<void(Event)> listener) = 0;
    virtual void Load(const Request& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Uses the loaded video up.
    virtual void Show() = 0;
};

// The network that supplies the videos, and the consent that it needs first.
class Advertising {
public:
    enum class Consent { Unasked, Personalized, NonPersonalized, Withdrawn };

    virtual ~Advertising() = default;

    // Asks the player, unless the answer is preset. `done` is called once, on any thread, with a remark for the log.
    virtual void AskConsent(const std::string& unitId, std::optional<Consent> preset,
                            std::function<void(const std::string& remark)> done) = 0;
    virtual Consent GetConsent() const = 0;
    virtual void SetConsent(Consent consent) = 0;
    virtual std::string PrivacyPolicyUrl() const = 0;

    // Null when the network has no rewarded video.
    virtual std::shared_ptr<RewardedVideo> Start(const std::string& applicationId) = 0;
};

}  // namespace Platform
