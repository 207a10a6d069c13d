#include "framework/interface/popups/UIPopupPause.h"

namespace Zentri {

void UIPopupPause::OnStart() {
    CloseSilently();
    TimeManager::onTimeOut.Add({this, &UIPopupPause::OnTimeOut});
}

void UIPopupPause::OnDestroy() {
    UIPopupBase::OnDestroy();
    TimeManager::onTimeOut.Delete({this, &UIPopupPause::OnTimeOut});
}

}  // namespace Zentri
