// The framework's static state, put back between tests: every program-wide event and value, the one-instance services,
// and what a service sets once in a run.
#include "framework/interface/focus/UIFocusWindow.h"
#include "framework/interface/localization/StringLocalizer.h"
#include "framework/interface/screen/UICanvasSafeArea.h"
#include "framework/interface/screen/UICanvasScaler.h"
#include "framework/interface/screen/UIEventManager.h"
#include "framework/interface/sound/SoundManager.h"
#include "framework/interface/sound/SoundObjectBase.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/cloud/CloudValue.h"
#include "framework/services/device/HapticManager.h"
#include "framework/services/device/LinkButtons.h"
#include "framework/services/device/UIRequestReview.h"
#include "framework/services/mail/ServerHooks.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/prefs/EncryptPrefs.h"
#include "framework/services/promotion/CrossPromotion.h"
#include "framework/services/time/TimeManager.h"
#include "framework/services/video/AdManager.h"
#include "framework/services/video/UIButtonRV.h"
#include "framework/services/video/UIPopupRvLimit.h"
#include "tests/support/EngineTest.h"
#include "tests/support/state/RunState.h"

namespace Zentri {

// Registers a copy of each static listed here, and one last function for what needs more than a
// copy. As a member of RunState it can name the private statics of classes that befriend it. The
// values are copied as this runs, so it must run before a test changes them. ResetStaticState goes
// through the registrations from front to back, so the groups are put back in the order of the
// calls below. A new static that can be copied belongs in one of these lists, or what one test
// leaves in it reaches the next.
bool RunState::Restore() {
    using Testing::RestoreBetweenTests;
    // Assigning an event's first copy drops the subscribers that a test added, along with what
    // they captured.
    RestoreBetweenTests(
        UIFocusWindow::onWindowFocused, UIFocusWindow::onWindowUnfocused, StringLocalizer::onLanguage,
        StringLocalizer::s_dicLocalStrings, StringLocalizer::s_lstBannedWords, StringLocalizer::s_DefaultFont,
        SoundObjectBase::s_settings, UIWideScreenScaler::onChangedOrientation, UIWideScreenScaler::onChangedResolution,
        UIEventManager::onScreenOrientation, UIEventManager::onScreenResolution, UIEventManager::onInputEscape,
        UICanvasSafeArea::s_fOverlayBand, UICanvasSafeArea::s_iBelowOverlayOnShow);
    // The three callbacks go back with the events, so that one still pending from a finished test
    // is not called in the next.
    RestoreBetweenTests(CloudManager::onLoadComplete, CloudManager::onSignedInChanged, CloudManager::onShowDialog,
                        CloudManager::s_isDataLoaded, CloudManager::callbackSignIn, CloudManager::callbackSaveCloud,
                        CloudManager::callbackLoadCloud, CloudValue::s_isInitialized, CloudValue::onInitialized);
    // MARKET_URL is spelled like a constant but is a variable, as std::tie has to assign to it.
    // The same holds for IS_FORCED_SET further down.
    RestoreBetweenTests(HapticManager::onVibration, UIButtonLeaderboard::s_reqPlatformID,
                        UIRequestReview::onRequestStoreReview, UIRequestReview::MARKET_URL,
                        UIRequestReview::s_iRepeatInterval, UIRequestReview::s_szReviewTitle,
                        UIRequestReview::s_szReviewMessage, UIRequestReview::s_iCurrentCheckCount);
    RestoreBetweenTests(RemoteConfig::isInitialized, PushMessaging::onMessageReceived, MailBox::onMailList,
                        CloudMailBox::onUserMailList, CloudMailBox::onReceivedMail, CouponBox::onCouponRewarded,
                        CouponBox::onCouponFailed, NetworkStatus::currentStatus);
    RestoreBetweenTests(CrossPromotion::onInitialize, CrossPromotion::onOpenedCrossPromotion,
                        CrossPromotion::s_szLoadingConfigUrl, CrossPromotion::s_szLoadingCrossName,
                        CrossPromotion::s_info);
    // The pause count and the clock's flags go back together with the events, so a test may end
    // while paused. The time scales and focusedSeconds are missing from this list because they
    // cannot be copied; the last function sets them.
    RestoreBetweenTests(TimeManager::onTimeOut, TimeManager::onCheckResume, TimeManager::onPauseGame,
                        TimeManager::onResumeGame, TimeManager::onGameSpeed, TimeManager::onLocalDayPassed,
                        TimeManager::s_iPauseCount, TimeManager::s_bTimeStoped, TimeManager::s_fFocusedTime,
                        TimeManager::s_fFocusedTimeTodayStarted, TimeManager::s_dateServerTime,
                        TimeManager::s_dateLocalTime, TimeManager::s_bSyncedServerTime, TimeManager::s_bFetchedFinished,
                        TimeManager::s_bExpiredServerTime, TimeManager::s_fFetchedRealTime);
    RestoreBetweenTests(AdManager::onInitialized, AdManager::onLoadedRewardVideo, AdManager::onRewardedVideo,
                        AdManager::onClosedVideo, AdManager::onUnavailableRewardVideo, AdManager::IS_FORCED_SET,
                        AdManager::s_isInitialized, AdManager::s_bIsLoadingRv, AdManager::s_Video);
    RestoreBetweenTests(UIButtonRV::onVideoUnavailable, UIButtonRV::onLimitRewardedTime, UIButtonRV::s_buttonOnShow,
                        UIButtonRV::s_iRewardedIndex, UIButtonRV::s_fFirstRewardedTime,
                        UIPopupRvLimit::s_szMessageFormat, UIPopupRvLimit::s_timeFormat,
                        UIPopupRvLimit::s_timeFormatRemainSec);
    // The three numbers are read now, at registration, and captured. Read inside the function,
    // they would only be what the test had left.
    return Testing::ResetBetweenTests([base = TimeManager::baseTimeScale.Value(),
                                       play = TimeManager::playTimeScale.Value(),
                                       focused = TimeManager::focusedSeconds.Value()] {
        // These hold a lock or an atomic, and cannot be copied.
        for (auto [number, initial] :
             {std::pair{&TimeManager::baseTimeScale, base}, {&TimeManager::playTimeScale, play}}) {
            // The order is the same for all three numbers: the value goes back first, and the
            // previous value is reset once the restored one is in place.
            number->SetValue(initial);
            number->ResetPrevalue();
        }
        TimeManager::focusedSeconds.SetValue(focused);
        TimeManager::focusedSeconds.ResetPrevalue();
        // Analytics goes back to a fixed state and not to a captured one: these are false after a
        // reset, whatever they held as the program started.
        AnalyticsManager::s_Available = false;
        AnalyticsManager::s_bInitializing = false;
        AnalyticsManager::isInitialized.SetValue(false);
        AnalyticsManager::isInitialized.Update();
        // From here on the classes reset themselves. StringLocalizer, NetworkStatus and AdManager
        // also have statics in the lists above, so their state goes back in two steps, the copies
        // first and then these calls.
        EncryptPrefs::ForgetVector();
        StringLocalizer::ResetForNewRun();
        SoundManager::ResetForNewRun();
        NetworkStatus::ResetForNewRun();
        AdManager::ResetForNewRun();
    });
}

namespace {
// Initializing this constant is what makes the registrations; its value is not read. It stands
// after the headers, so that statics defined in them are set before they are copied.
const bool restored = RunState::Restore();
}

}  // namespace Zentri
