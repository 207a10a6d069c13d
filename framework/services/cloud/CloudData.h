#pragma once

#include <optional>
#include <string>

#include "framework/core/data/Base64.h"
#include "framework/core/serialization/Serializer.h"
#include "framework/services/cloud/CloudValue.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {

// A record that is saved whole under one key; see SavedMembers for what T provides. It is none until its first load.
// Callers edit it in place and then call SaveLocal. A load refills it at the same address.
template <class T>
class CloudData final : public CloudValue {
public:
    using Record = std::optional<T>;

    CloudData(std::string key, CloudPersistence persistence, Record value, Record defaultValue) {
        WhenInitialized([=, this] {
            m_cloudValue = CreateCloudSide({key, persistence, ToCloudString(value), ToCloudString(defaultValue)});
        });
        GuardRestore([](const T&) { return true; });
    }

    Record& value() { return m_localValue; }
    Record defaultValue() const {
        return m_cloudValue ? ToCloudValue(std::get<std::string>(m_cloudValue->defaultValue)) : Record();
    }

    // Writes the local mirror at once, loaded or not.
    void SetValue(Record newValue) {
        m_localValue = std::move(newValue);
        WriteMirror();
    }

    // A restore refuses a backup whose text for this key is not a record of this type, or holds one that `accepts`
    // turns down. An empty text stands for none, and loads as the default.
    void GuardRestore(std::function<bool(const T&)> accepts) {
        CloudValue::CheckRestored([accepts = std::move(accepts)](const Platform::CloudVariable::Value& restored) {
            const std::string* text = std::get_if<std::string>(&restored);
            if (!text) return false;
            if (text->empty()) return true;
            const Record record = ToCloudValue(*text);
            return record && accepts(*record);
        });
    }

    // The Base64 of the record's stream, and empty for none.
    static std::string ToCloudString(const Record& record) {
        return record ? Base64::Encode(s_bfDefault().Serialize(*record)) : std::string();
    }

    // None for a text that is empty or unreadable, as is a record with a member missing.
    static Record ToCloudValue(const std::string& text) {
        const std::optional<Bytes> bytes = Base64::Decode(text);
        return bytes && !bytes->empty() ? Serializer::DeSerialize(*bytes, &s_bfDefault(), Record()) : Record();
    }

private:
    static const BinaryFormatter& s_bfDefault() {
        static const BinaryFormatter formatter({.hasVector2 = true, .hasVector3 = true});
        return formatter;
    }

    void CommitCloud() override { m_cloudValue->value = ToCloudString(m_localValue); }
    void PullCloud() override { Load(std::get<std::string>(m_cloudValue->value)); }
    void PushLocal() override { EncryptPrefs::SetString(key(), ToCloudString(m_localValue)); }
    void PullLocal() override { Load(EncryptPrefs::GetString(key())); }

    void Load(const std::string& text) {
        m_localValue = ToCloudValue(text);
        if (!m_localValue) m_localValue = defaultValue();
    }

    Record m_localValue;
};

}  // namespace Zentri
