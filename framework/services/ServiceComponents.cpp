#include "framework/services/ServiceComponents.h"

#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/cloud/CloudManager.h"
#include "framework/services/network/NetworkStatus.h"
#include "framework/services/time/TimeManager.h"

namespace Zentri {

void RegisterServiceComponents() {
    Engine::Register<AnalyticsManager, CloudManager, NetworkStatus, TimeManager>();
}

}  // namespace Zentri
