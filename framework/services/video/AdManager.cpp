/*
 * Asks for the advertising consent, starts the ad network once that has completed, and keeps a
 * rewarded video loaded, requesting another after one has closed. The end of the consent and the
 * network's events arrive as work in an inbox that OnFrame empties, so the loading flag is cleared
 * and listeners are called there and not on the network's thread. A failed load is not repeated by
 * itself: the next request comes, for instance, from the application's return, a change of network
 * or a caller.
 */
#include "framework/services/video/AdManager.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fault.h"
#include "framework/services/network/NetworkStatus.h"

namespace Zentri {

using Consent = Platform::Advertising::Consent;
using Engine::Application;
using Platform::Reachability;

void AdManager::ResetForNewRun() {
    PersistentSingleton::ResetForNewRun();
    s_Inbox = std::make_shared<Inbox>();
}

// Without a network a loaded video counts as missing here, though ShowRewardVideo would still play
// it, as it asks HasVideo alone.
bool AdManager::isLoadedRewardVideo() {
    return Engine::Device().network->CurrentReachability() != Reachability::NotReachable && HasVideo();
}

void AdManager::ShowRewardVideo() {
    if (!s_isInitialized) return DebugEmpty::LogWarning("AdManager.ShowRewardVideo() is failed - not initialized!");
    if (HasVideo()) s_Video.lock()->Show();
}

void AdManager::LoadRewardVideo() {
    if (!s_isInitialized) return DebugEmpty::LogWarning("AdManager.LoadRewardVideo() is failed - not initialized!");
    if (!s_Video.expired() && !HasVideo()) RequestVideo();
}

void AdManager::CallbackLoadedRV(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded) {
    HasVideo() ? onLoaded() : onNotLoaded();
}

// Raises onUnavailableRewardVideo even when a request has just gone out; the video itself is
// announced later through onLoadedRewardVideo.
void AdManager::CheckLoadRV() {
    if (HasVideo()) return;
    if (!s_Video.expired()) RequestVideo();
    onUnavailableRewardVideo.Call();
}

void AdManager::ResetConsent() {
    Platform::Advertising& advertising = *Engine::Device().advertising;
    DebugEmpty::LogFormat("AdManager - consent = {0}, policy = {1}", advertising.GetConsent(),
                          advertising.PrivacyPolicyUrl());
    advertising.SetConsent(Consent::Withdrawn);
    DebugEmpty::LogFormat("AdManager - consent = {0}", advertising.GetConsent());
}

void AdManager::OnStart() {
    NetworkStatus::currentStatus.AddObserver(&OnNetworkStatus, false);
    const auto preset = IS_FORCED_SET ? std::optional(Consent::Personalized) : std::nullopt;
    Engine::Device().advertising->AskConsent(
        Application::Setting("adConsentUnitId"), preset,
        [inbox = s_Inbox](const std::string& remark) { inbox->Add([remark] { OnConsentComplete(remark); }); });
}

void AdManager::OnFrame() {
    for (const Work& work : s_Inbox->Take()) Engine::Guarded("AdManager", work);
}

void AdManager::OnApplicationPause(bool paused) {
    if (!paused && s_isInitialized) LoadRewardVideo();
}

void AdManager::OnDestroy() {
    // The observer is a static function, one for all instances, so a second instance that is
    // destroyed must not remove the first one's.
    if (Instance() == this) NetworkStatus::currentStatus.DelObserver(&OnNetworkStatus);
    PersistentSingleton::OnDestroy();
}

void AdManager::Inbox::Add(Work work) {
    const std::lock_guard lock(m_Lock);
    m_Work.push_back(std::move(work));
}

// The work runs outside the lock, and what it adds waits for the next frame.
std::vector<AdManager::Work> AdManager::Inbox::Take() {
    const std::lock_guard lock(m_Lock);
    return std::exchange(m_Work, {});
}

void AdManager::OnVideoEvent(Inbox& inbox, Platform::RewardedVideo::Event event) {
    using Event = Platform::RewardedVideo::Event;
    switch (event) {
        case Event::Loaded:
            inbox.Add([] {
                s_bIsLoadingRv = false;
                onLoadedRewardVideo.Call();
            });
            break;
        case Event::FailedToLoad: inbox.Add([] { s_bIsLoadingRv = false; }); break;
        case Event::Rewarded: inbox.Add([] { onRewardedVideo.Call(); }); break;
        case Event::Closed:
            inbox.Add([] { onClosedVideo.Call(); });
            // An item of its own behind the close, so the listeners of onClosedVideo run before
            // the next video is requested.
            inbox.Add(LoadRewardVideo);
            break;
        case Event::LeavingApplication: inbox.Add(LoadRewardVideo); break;
        case Event::Opening:
        case Event::Started: DebugEmpty::LogFormat("AdManager - {0}", event); break;
    }
}

void AdManager::OnConsentComplete(const std::string& remark) {
    DebugEmpty::LogFormat("AdManager - consent completed : {0}", remark);
    s_Video = Engine::Device().advertising->Start(Application::Setting("adAppId"));
    if (const auto video = s_Video.lock()) {
        // Set before the first load, so that its outcome is heard: s_bIsLoadingRv is cleared by
        // Loaded and FailedToLoad, and holds back further requests until then.
        video->SetListener([inbox = s_Inbox](Platform::RewardedVideo::Event event) { OnVideoEvent(*inbox, event); });
    } else {
        DebugEmpty::LogError("AdManager - there is no rewarded video");
    }
    // Has to precede LoadRewardVideo, which refuses to work without it. It is set even when there
    // is no rewarded video.
    s_isInitialized = true;
    LoadRewardVideo();
    // OnFrame has already emptied the inbox when this runs, so onInitialized comes a frame after
    // isInitialized() turns true.
    s_Inbox->Add([] { onInitialized.Call(); });
}

void AdManager::OnNetworkStatus(Reachability status) {
    if (!s_isInitialized) return;
    if (status == Reachability::NotReachable) {
        onUnavailableRewardVideo.Call();
    } else if (isLoadedRewardVideo()) {
        onLoadedRewardVideo.Call();
    } else {
        LoadRewardVideo();
    }
}

bool AdManager::HasVideo() {
    const auto video = s_Video.lock();
    return video && video->IsLoaded();
}

bool AdManager::RequestVideo() {
    const auto video = s_Video.lock();
    if (!video) {
        DebugEmpty::LogError("AdManager.RequestVideo() is failed - there is no rewarded video");
        return false;
    }
    // Sets the flag and tests its old value in one step: of two calls made before the network
    // answers, the first finds false and loads, the second finds true and returns.
    if (std::exchange(s_bIsLoadingRv, true)) return true;

    Platform::RewardedVideo::Request request{.unitId = Application::Setting("adVideoUnitId")};
    if (Engine::Device().advertising->GetConsent() == Consent::NonPersonalized) request.extras["npa"] = "1";
    video->Load(request);
    return true;
}

}  // namespace Zentri
