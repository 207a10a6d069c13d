#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/core/events/EventEx.h"

namespace Platform {
struct CloudEvent;
}

namespace Zentri {

enum class RESULT_CODE { SUCCESS, ERROR_UNKNOWN, ERROR_NOT_SIGNED_IN, ERROR_NETWORK_FAILED, ERROR_DATA_NOT_LOADED };

// Loads every cloud value at the start, saves them, and leads the player through a backup or a restore.
class CloudManager : public Engine::Component {
public:
    using ResultCallback = EventEx::On<RESULT_CODE>;

    struct Dialog {
        enum class Kind { OK, YES_OR_NO };

        Kind kind = Kind::OK;
        std::string title;
        std::string message;
        EventEx::On<> onOk;  // may be empty, and may show the next dialog
    };

    // After the start-up load, and after each restore.
    static inline EventEx::Type<> onLoadComplete;
    static inline EventEx::Type<bool> onSignedInChanged;
    // The game shows these with its message popup.
    static inline EventEx::Type<Dialog> onShowDialog;

    bool cloudSaveEnabled = true;
    bool autoSignIn = true;
    // Starts from the backup, however old, and from the local mirror only when there is none to be had.
    bool autoCloudLoad = true;

    static bool isDataLoaded() { return s_isDataLoaded; }
    static bool isSignedIn();

    static void LoadLocal();
    static RESULT_CODE SaveLocal();
    // Each callback is called once.
    static void SaveCloud(const ResultCallback& callback);
    static void LoadCloud(const ResultCallback& callback);
    static void SignInCloud(const ResultCallback& callback);

    // The two flows of the option window.
    static void AskSaveCloud();
    static void AskLoadCloud();

    // Their steps. A sign-in ends the flow that asked for it.
    static void SaveCloudConfirmed();
    static void LoadCloudConfirmed();
    static void SignInFromDialog();
    static void OnDialogSignInResult(RESULT_CODE result);
    static void OnBackupResult(RESULT_CODE result);
    static void OnRestoreResult(RESULT_CODE result);

    static void QuitApplication();
    static void ReloadScene();

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;
    void OnApplicationQuit() override { SaveLocal(); }

private:
    void Initialize();
    void OnServiceEvent(const Platform::CloudEvent& event);
    void OnCloudLoadComplete(bool success);
    static void OnSignedInResult(bool success);
    static void OnPullComplete();

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline bool s_isDataLoaded = false;
    static inline EventEx::Type<RESULT_CODE> callbackSignIn;
    static inline EventEx::Type<RESULT_CODE> callbackSaveCloud;
    static inline EventEx::Type<RESULT_CODE> callbackLoadCloud;

    bool m_AwaitsStartUpDownload = false;
};

}  // namespace Zentri
