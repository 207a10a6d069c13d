/*
 * Connects each value to the shared broadcasts and guards the moves between memory, mirror and
 * cloud. A value first needs a cloud side, made once the layer is initialized; Run checks for it
 * before a virtual move. It then needs a load, which sets m_bLoaded, before SaveCloud or SaveLocal
 * will act. Restore checks are kept in the value and copied to its cloud side.
 */
#include "framework/services/cloud/CloudValue.h"

#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "framework/core/DebugEmpty.h"

namespace Zentri {

// The events drop a value by themselves once it is destroyed.
CloudValue::CloudValue() {
    onCommitCloud.Add({this, &CloudValue::SaveCloud});
    onPullCloud.Add({this, &CloudValue::LoadCloud});
    onPushLocal.Add({this, &CloudValue::SaveLocal});
    onPullLocal.Add({this, &CloudValue::LoadLocal});
}

void CloudValue::ReqInitialize() {
    // The flag is set before the call, so a value created by a listener initializes itself at once
    // instead of joining the list that is about to be emptied. Later calls do nothing.
    if (std::exchange(s_isInitialized, true)) return;
    onInitialized.Call();
    onInitialized.DeleteAll();
}

void CloudValue::SaveCloud() {
    if (m_bLoaded) return Run(&CloudValue::CommitCloud, "CommitCloud");
    DebugEmpty::LogWarningFormat("CloudValue.SaveCloud() is failed! not loaded yet : key = {0}", key());
}

void CloudValue::LoadCloud() {
    m_bLoaded = true;
    Run(&CloudValue::PullCloud, "PullCloud");
}

void CloudValue::SaveLocal() {
    if (m_bLoaded) return WriteMirror();
    DebugEmpty::LogWarningFormat("CloudValue.SaveLocal() is failed! not loaded yet : key = {0}", key());
}

void CloudValue::LoadLocal() {
    m_bLoaded = true;
    Run(&CloudValue::PullLocal, "PullLocal");
}

void CloudValue::RequireInBackupAmong(std::span<const std::string_view> keys) {
    m_RequiredKeys = keys;
    if (m_cloudValue) m_cloudValue->required = IsRequired(m_cloudValue->key);
}

void CloudValue::CheckRestored(std::function<bool(const Platform::CloudVariable::Value&)> accepts) {
    m_Accepts = std::move(accepts);
    if (m_cloudValue) m_cloudValue->accepts = m_Accepts;
}

std::shared_ptr<Platform::CloudVariable> CloudValue::CreateCloudSide(Platform::CloudVariable variable) {
    // Both checks are filled in before Track, so the service does not meet the variable without
    // those set so far.
    variable.required = IsRequired(variable.key);
    variable.accepts = m_Accepts;
    auto side = std::make_shared<Platform::CloudVariable>(std::move(variable));
    Engine::Device().cloudSave->Track(side);
    return side;
}

void CloudValue::Run(void (CloudValue::*operation)(), const char* name) {
    if (m_cloudValue) return (this->*operation)();
    DebugEmpty::LogErrorFormat("{0}.{1}() is failed - not Initialized", Engine::ComponentType::NameOf(typeid(*this)),
                               name);
}

}  // namespace Zentri
