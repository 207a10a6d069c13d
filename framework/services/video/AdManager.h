#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/components/PersistentSingleton.h"
#include "framework/core/events/EventEx.h"
#include "platform/Advertising.h"
#include "platform/Network.h"

namespace Zentri {

// Keeps one rewarded video ready, shows it, and brings the network's callbacks to the main thread.
class AdManager : public PersistentSingleton<AdManager> {
public:
    static inline EventEx::Type<> onInitialized;
    static inline EventEx::Type<> onLoadedRewardVideo;
    // These two come in either order.
    static inline EventEx::Type<> onRewardedVideo;
    static inline EventEx::Type<> onClosedVideo;
    static inline EventEx::Type<> onUnavailableRewardVideo;

    // Presets the consent in place of asking for it.
    static inline bool IS_FORCED_SET = false;

    // As the base's, and the next run gets an inbox of its own.
    static void ResetForNewRun();

    static bool isInitialized() { return s_isInitialized; }
    // Alone among these, it also asks for a network.
    static bool isLoadedRewardVideo();

    static void ShowRewardVideo();
    static void LoadRewardVideo();
    static void CallbackLoadedRV(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded);
    static void CheckLoadRV();

    // A diagnostic. It logs the consent, and withdraws it.
    void ResetConsent();

    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    using Work = std::function<void()>;

    // Carries work from other threads to the frame. Each run of the program has its own, which that run's callbacks
    // hold, so that a callback that comes late, once the run has ended and the statics are put back, reaches no later
    // run.
    class Inbox {
    public:
        // The only call of other threads.
        void Add(Work work);
        // For the frame.
        std::vector<Work> Take();

    private:
        std::mutex m_Lock;
        std::vector<Work> m_Work;
    };

    // Called on the network's thread.
    static void OnVideoEvent(Inbox& inbox, Platform::RewardedVideo::Event event);

    static void OnConsentComplete(const std::string& remark);
    static void OnNetworkStatus(Platform::Reachability status);
    static bool HasVideo();
    static bool RequestVideo();

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline bool s_isInitialized = false;
    static inline bool s_bIsLoadingRv = false;
    static inline std::weak_ptr<Platform::RewardedVideo> s_Video;
    static inline std::shared_ptr<Inbox> s_Inbox = std::make_shared<Inbox>();
};

}  // namespace Zentri
