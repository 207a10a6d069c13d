/*
 * Carries saved values between the game, the local mirror and the device's cloud save by
 * broadcasting to the CloudValue objects. Start-up creates the cloud sides first, then loads from
 * a download or straight from the mirror. An accepted request starts work and queues its callback;
 * the answer comes later as a service event, which OnFrame takes and passes on. Saving is refused
 * until a load has set s_isDataLoaded. The dialog flows chain the same requests through
 * onShowDialog, each step handed over as a callback.
 */
#include "framework/services/cloud/CloudManager.h"

#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Fault.h"
#include "engine/scene/Scene.h"
#include "framework/core/DebugEmpty.h"
#include "framework/services/cloud/CloudTexts.h"
#include "framework/services/cloud/CloudValue.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {
namespace {

using namespace CloudTexts;
using enum RESULT_CODE;

Platform::CloudSave& Service() {
    return *Engine::Device().cloudSave;
}

RESULT_CODE FailureCode() {
    // The status is read only once the network service exists; without it a failure counts as
    // unknown, not as offline.
    const bool offline =
        NetworkStatus::IsInstantiated() && NetworkStatus::currentStatus.value() == Platform::Reachability::NotReachable;
    return offline ? ERROR_NETWORK_FAILED : ERROR_UNKNOWN;
}

// The list is emptied first, so that a callback may start the next request.
void Complete(EventEx::Type<RESULT_CODE>& callbacks, bool success) {
    std::exchange(callbacks, {}).Call(success ? SUCCESS : FailureCode());
}

void Tell(std::string title, std::string message, EventEx::On<> onOk = {}) {
    CloudManager::onShowDialog.Call({CloudManager::Dialog::Kind::OK, title, message, onOk});
}

void Ask(std::string title, std::string message, EventEx::On<> onYes) {
    CloudManager::onShowDialog.Call({CloudManager::Dialog::Kind::YES_OR_NO, title, message, onYes});
}

void AskSignIn() {
    Ask(CLOUD_NOT_SIGNED_IN_TITLE, CLOUD_NOT_SIGNED_IN_MESSAGE, &CloudManager::SignInFromDialog);
}

}  // namespace

void CloudManager::Describe(Engine::Description& d) {
    d.Field("cloudSaveEnabled", cloudSaveEnabled);
    d.Field("autoSignIn", autoSignIn);
    d.Field("autoCloudLoad", autoCloudLoad);
}

// A game that could not read its saves must not start.
void CloudManager::Validate() const {
    EncryptPrefs::LoadVector();
}

void CloudManager::Initialize() {
    // First, so that values made before now have their cloud side when the service starts and when
    // LoadLocal asks them to read. Later ones make theirs at once.
    CloudValue::ReqInitialize();
    Service().Start({cloudSaveEnabled, autoSignIn, autoCloudLoad});
    // Events are taken only in OnFrame, so the flag is in place before a download can be answered.
    m_AwaitsStartUpDownload = autoCloudLoad;
    if (!autoCloudLoad) LoadLocal();
}

void CloudManager::OnFrame() {
    // One listener's failure must not cost the others their events.
    for (const Platform::CloudEvent& event : Service().TakeEvents()) {
        Engine::Guarded(TypeName(), [&] { OnServiceEvent(event); });
    }
}

void CloudManager::OnServiceEvent(const Platform::CloudEvent& event) {
    using Kind = Platform::CloudEvent::Kind;
    DebugEmpty::LogFormat("CloudManager : {0}({1})", event.kind, event.success);
    switch (event.kind) {
        case Kind::SignedInChanged: onSignedInChanged.Call(event.success); break;
        case Kind::SignInComplete: OnSignedInResult(event.success); break;
        case Kind::SaveComplete: Complete(callbackSaveCloud, event.success); break;
        case Kind::LoadComplete: OnCloudLoadComplete(event.success); break;
        default: break;
    }
}

void CloudManager::OnSignedInResult(bool success) {
    Complete(callbackSignIn, success);
}

void CloudManager::OnCloudLoadComplete(bool success) {
    // Cleared by the first answer, good or bad. A restore that fails later then leaves the values
    // in play alone instead of rereading the mirror.
    const bool atStartUp = std::exchange(m_AwaitsStartUpDownload, false);
    if (success) {
        // The pull also marks the values as loaded, without which the push into the mirror would
        // be refused. Listeners of onLoadComplete are called last and so find the new values.
        CloudValue::ReqPullCloud();
        CloudValue::ReqPushLocal();
        OnPullComplete();
    } else if (atStartUp) {
        LoadLocal();
    }
    Complete(callbackLoadCloud, success);
}

void CloudManager::OnPullComplete() {
    // Set before the call, so that a listener may save at once.
    s_isDataLoaded = true;
    onLoadComplete.Call();
}

bool CloudManager::isSignedIn() {
    return Service().IsSignedIn();
}

void CloudManager::LoadLocal() {
    CloudValue::ReqPullLocal();
    OnPullComplete();
}

RESULT_CODE CloudManager::SaveLocal() {
    if (!s_isDataLoaded) {
        DebugEmpty::LogWarning("SaveLocal() - failed! : isDataLoaded == false");
        return ERROR_DATA_NOT_LOADED;
    }
    CloudValue::ReqPushLocal();
    return SUCCESS;
}

void CloudManager::SaveCloud(const ResultCallback& callback) {
    if (!s_isDataLoaded) {
        DebugEmpty::LogWarning("SaveCloud() - failed! : isDataLoaded == false");
        return callback(ERROR_DATA_NOT_LOADED);
    }
    if (!isSignedIn()) return callback(ERROR_NOT_SIGNED_IN);
    // Copies the current values to their cloud sides before the upload is requested, which would
    // otherwise carry older ones.
    CloudValue::ReqCommitCloud();
    callbackSaveCloud.Add(callback);
    Service().Upload();
    // The mirror is written too, without waiting to hear whether the upload succeeds.
    CloudValue::ReqPushLocal();
}

void CloudManager::LoadCloud(const ResultCallback& callback) {
    if (!isSignedIn()) return callback(ERROR_NOT_SIGNED_IN);
    callbackLoadCloud.Add(callback);
    Service().Download();
}

void CloudManager::SignInCloud(const ResultCallback& callback) {
    callbackSignIn.Add(callback);
    Service().SignIn();
}

void CloudManager::AskSaveCloud() {
    Ask(CLOUD_BACKUP_TITLE, CLOUD_BACKUP_MESSAGE, &SaveCloudConfirmed);
}

void CloudManager::AskLoadCloud() {
    Ask(CLOUD_LOAD_TITLE, CLOUD_LOAD_MESSAGE, &LoadCloudConfirmed);
}

void CloudManager::SaveCloudConfirmed() {
    // Checked here although SaveCloud checks too, so that the player is offered a sign-in instead
    // of a failed backup.
    if (!isSignedIn()) return AskSignIn();
    SaveCloud(&OnBackupResult);
}

void CloudManager::LoadCloudConfirmed() {
    if (!isSignedIn()) return AskSignIn();
    LoadCloud(&OnRestoreResult);
}

void CloudManager::SignInFromDialog() {
    SignInCloud(&OnDialogSignInResult);
}

void CloudManager::OnDialogSignInResult(RESULT_CODE result) {
    switch (result) {
        case SUCCESS: return Tell(CLOUD_SIGNED_IN_RESULT_TITLE, CLOUD_SUCCESS_SIGNED_IN_MESSAGE);
        case ERROR_NETWORK_FAILED: return Tell(CLOUD_SIGNED_IN_RESULT_TITLE, CHECK_NETWORK_CONNECTION_MESSAGE);
        default: return Tell(CLOUD_SIGNED_IN_RESULT_TITLE, CLOUD_FAILED_SIGNED_IN_MESSAGE);
    }
}

void CloudManager::OnBackupResult(RESULT_CODE result) {
    if (result != SUCCESS) return Tell(CLOUD_BACKUP_FAILED_TITLE, CHECK_NETWORK_CONNECTION_MESSAGE);
    Tell(CLOUD_BACKUP_SUCCESS_TITLE, CLOUD_BACKUP_SUCCESS_MESSAGE);
}

void CloudManager::OnRestoreResult(RESULT_CODE result) {
    if (result != SUCCESS) return Tell(CLOUD_LOAD_FAILED_TITLE, CHECK_NETWORK_CONNECTION_MESSAGE);
    // The OK of the first dialog opens a second, whose OK quits the game.
    Tell(CLOUD_LOAD_SUCCESS_TITLE, CLOUD_LOAD_SUCCESS_MESSAGE,
         [] { Tell(RESTART_GAME_TITLE, RESTART_GAME_MESSAGE, &QuitApplication); });
}

void CloudManager::QuitApplication() {
    Engine::Application::Quit();
}

void CloudManager::ReloadScene() {
    // SaveLocal and SaveCloud answer ERROR_DATA_NOT_LOADED from here until a load completes again.
    s_isDataLoaded = false;
    Engine::Scene::Reload();
}

}  // namespace Zentri
