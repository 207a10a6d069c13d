#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "framework/core/events/EventEx.h"
#include "platform/CloudSave.h"

namespace Zentri {

using Platform::CloudPersistence;

// A saved value that lives under one key in two places: a local mirror in the encrypted preferences, and the cloud.
// Every such value answers the broadcasts below, in order of creation, so nobody keeps a list of them.
class CloudValue : public Engine::Object {
public:
    // For the cloud manager.
    static bool isInitialized() { return s_isInitialized; }
    static void ReqInitialize();
    static void ReqCommitCloud() { onCommitCloud.Call(); }
    static void ReqPullCloud() { onPullCloud.Call(); }
    static void ReqPushLocal() { onPushLocal.Call(); }
    static void ReqPullLocal() { onPullLocal.Call(); }

    // Empty until the cloud layer is initialized.
    std::string_view key() const { return m_cloudValue ? m_cloudValue->key : std::string_view(); }
    bool isLoaded() const { return m_bLoaded; }

    // A restore refuses, as damaged, a backup that lacks this value's key, when that key is one of `keys`: those that
    // every backup holds. The list outlives the value.
    void RequireInBackupAmong(std::span<const std::string_view> keys);

    // A value that was never loaded refuses to save, since it would overwrite the stored one with a zero.
    void SaveCloud();
    void LoadCloud();
    void SaveLocal();
    void LoadLocal();

protected:
    CloudValue();

    // Runs `initialize` now, or when the cloud layer is initialized if this value still lives then.
    template <class Function>
    void WhenInitialized(Function initialize) {
        if (s_isInitialized) return initialize();
        onInitialized.Add({this, std::move(initialize)});
    }

    std::shared_ptr<Platform::CloudVariable> CreateCloudSide(Platform::CloudVariable variable);
    // A restore refuses, as damaged, a backup whose value for this key `accepts` turns down.
    void CheckRestored(std::function<bool(const Platform::CloudVariable::Value&)> accepts);

    // These four run only once the cloud side exists.
    virtual void CommitCloud() = 0;
    virtual void PullCloud() = 0;
    virtual void PushLocal() = 0;
    virtual void PullLocal() = 0;
    void Run(void (CloudValue::*operation)(), const char* name);
    void WriteMirror() { Run(&CloudValue::PushLocal, "PushLocal"); }

    std::shared_ptr<Platform::CloudVariable> m_cloudValue;

private:
    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline bool s_isInitialized = false;
    static inline EventEx::Type<> onInitialized;
    static inline EventEx::Type<> onCommitCloud;
    static inline EventEx::Type<> onPullCloud;
    static inline EventEx::Type<> onPushLocal;
    static inline EventEx::Type<> onPullLocal;

    bool IsRequired(std::string_view key) const {
        return std::ranges::find(m_RequiredKeys, key) != m_RequiredKeys.end();
    }

    bool m_bLoaded = false;
    std::span<const std::string_view> m_RequiredKeys;
    std::function<bool(const Platform::CloudVariable::Value&)> m_Accepts;
};

}  // namespace Zentri
