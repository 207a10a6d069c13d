/*
 * Registers the component classes of the service layer with the engine, in groups that roughly
 * follow the service folders. It has to run before scene data that names one of these classes is
 * read. A new service component needs its class added to one of the lists and its header included.
 */
#include "framework/services/ServiceComponents.h"

#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/device/LinkButtons.h"
#include "framework/services/device/UIRequestReview.h"
#include "framework/services/mail/UICouponBox.h"
#include "framework/services/mail/UIMailBox.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/promotion/UIButtonOtherGame.h"
#include "framework/services/sharing/UIButtonShare.h"
#include "framework/services/sharing/UIScreenShot.h"
#include "framework/services/time/TimeManager.h"
#include "framework/services/video/AdManager.h"
#include "framework/services/video/UIButtonRvDailyCount.h"
#include "framework/services/video/UIPopupRvLimit.h"

namespace Zentri {

void RegisterServiceComponents() {
    Engine::Register<AnalyticsManager, CloudManager, NetworkStatus, TimeManager>();
    Engine::Register<AdManager, UIButtonRV, UIButtonRvDailyCount, UIPopupRvLimit>();
    // None of these five has an include under its own name; they arrive through the headers of
    // other classes, so an include that seems unused may still be needed.
    Engine::Register<RemoteConfig, PushMessaging, MailBox, CloudMailBox, CouponBox>();
    Engine::Register<UICouponBox, UIMailBoxItem, UIPlainMailBox>();
    Engine::Register<CrossPromotion, UIButtonOtherGame, UIButtonShare, UIScreenShot>();
    Engine::Register<UIButtonLeaderboard, UIButtonLink, UIButtonSocial, UIRequestReview>();
}

}  // namespace Zentri
