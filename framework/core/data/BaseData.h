#pragma once

#include <map>
#include <string>

#include "framework/core/events/EventEx.h"

namespace Zentri {

// One table for each pair of types, shared by all code.
template <class TKey, class TValue>
class BaseData {
public:
    static std::map<TKey, TValue>& dictionary() {
        static std::map<TKey, TValue> s_dicData;
        return s_dicData;
    }

    // The type's default for a key that is absent.
    static TValue GetData(const TKey& newKey) {
        const auto found = dictionary().find(newKey);
        return found == dictionary().end() ? TValue{} : found->second;
    }

    // False without a loader.
    static bool LoadData(const std::string& szData, const EventEx::Check<bool, std::string>& dataLoader) {
        return dataLoader(szData);
    }

protected:
    static inline EventEx::TypeCheck<bool, std::string> s_dataLoader;
};

}  // namespace Zentri
