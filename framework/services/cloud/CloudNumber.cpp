/*
 * Keeps a date in memory and moves its ticks to and from the cloud side and the encrypted
 * preferences. The base class decides when a broadcast move runs and whether the value may save.
 * SetValue changes the date and writes the mirror at once, while the cloud side waits for a
 * commit.
 */
#include "framework/services/cloud/CloudNumber.h"

namespace Zentri {

using Platform::CloudDate;

CloudValueDateTime::CloudValueDateTime(std::string key, CloudPersistence persistence, DateTime value,
                                       DateTime defaultValue) {
    // The lambda copies the arguments, since it may run long after the constructor has returned.
    WhenInitialized([=, this] {
        m_cloudValue = CreateCloudSide({key, persistence, CloudDate{value.Ticks()}, CloudDate{defaultValue.Ticks()}});
    });
}

DateTime CloudValueDateTime::defaultValue() const {
    return DateTime(m_cloudValue ? std::get<CloudDate>(m_cloudValue->defaultValue).ticks : 0);
}

void CloudValueDateTime::SetValue(DateTime newValue) {
    m_localValue = newValue;
    WriteMirror();
}

void CloudValueDateTime::CommitCloud() {
    m_cloudValue->value = CloudDate{m_localValue.Ticks()};
}

void CloudValueDateTime::PullCloud() {
    m_localValue = DateTime(std::get<CloudDate>(m_cloudValue->value).ticks);
}

void CloudValueDateTime::PushLocal() {
    EncryptPrefs::SetLong(key(), m_localValue.Ticks());
}

void CloudValueDateTime::PullLocal() {
    m_localValue = DateTime(EncryptPrefs::GetLong(key(), defaultValue().Ticks()));
}

}  // namespace Zentri
