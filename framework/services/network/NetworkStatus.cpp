/*
 * Copies the device's reachability into currentStatus, first when the object awakes and then
 * repeatedly through an interval processor that OnStart creates on the owner.
 */
#include "framework/services/network/NetworkStatus.h"

#include "engine/scene/Application.h"
#include "framework/core/routines/IntervalProcessor.h"

namespace Zentri {

void NetworkStatus::UpdateNetworkStatus() {
    currentStatus.SetValue(Engine::Device().network->CurrentReachability());
}

void NetworkStatus::OnStart() {
    m_intervalProcessor = IntervalProcessor::CreateProcessor(&Owner(), checkStatusInterval, {&UpdateNetworkStatus});
    m_intervalProcessor->SetIsRealtime(true);
}

}  // namespace Zentri
