// The framework core's static state, put back between tests.
#include "framework/core/DebugEmpty.h"
#include "framework/core/behaviours/FrameRateManager.h"
#include "framework/core/components/RegisteredComponent.h"
#include "framework/core/serialization/LogManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Zentri;

// The start values are copied as this constant is initialized, before a test can change them, and
// each reset assigns them back.
const bool restored = Testing::RestoreBetweenTests(FrameRateManager::currentVSyncCount,
                                                   FrameRateManager::currentFrameRate, DebugEmpty::watcher);

// These two go back through a call to the class, not through a copied value.
const bool reset = Testing::ResetBetweenTests([] {
    RegisteredComponent::ClearAllCachedBehaviour();
    LogManager::ResetForNewRun();
});

}  // namespace
