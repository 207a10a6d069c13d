/*
 * Starts closed, then ties the popup to two static events, a time-out that opens it and a closed
 * video that closes it, until OnDestroy removes both.
 */
#include "framework/interface/popups/UIPopupPause.h"

#include "framework/services/video/AdManager.h"

namespace Zentri {

void UIPopupPause::OnStart() {
    CloseSilently();
    TimeManager::onTimeOut.Add({this, &UIPopupPause::OnTimeOut});
    AdManager::onClosedVideo.Add({this, &UIPopupPause::OnClosedRewardVideo});
}

void UIPopupPause::OnDestroy() {
    UIPopupBase::OnDestroy();
    TimeManager::onTimeOut.Delete({this, &UIPopupPause::OnTimeOut});
    AdManager::onClosedVideo.Delete({this, &UIPopupPause::OnClosedRewardVideo});
}

}  // namespace Zentri
