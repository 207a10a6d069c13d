#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/EventValue.h"
#include "framework/services/mail/MailData.h"

// Where a server would drive the game. There is none, so a request goes nowhere and a value keeps its default. A
// back end delivers through the events.
namespace Zentri {

class RemoteConfig : public Engine::Component {
public:
    using Configs = std::map<std::string, std::variant<bool, std::int64_t, double, std::string>>;

    static inline EventEx::Value<bool> isInitialized{false};

    static void Initialize(const Configs& /*defaultConfigs*/) {}

    template <class T>
    static T GetValue(const std::string& /*key*/, T defaultValue) {
        return defaultValue;
    }

    static constexpr auto GetString = GetValue<std::string>;
    static constexpr auto GetLong = GetValue<std::int64_t>;
    static constexpr auto GetDouble = GetValue<double>;
    static constexpr auto GetInt = GetValue<int>;
    static constexpr auto GetFloat = GetValue<float>;
};

class PushMessaging : public Engine::Component {
public:
    struct Notification {
        std::string title;
        std::string body;
    };

    static inline EventEx::Type<Notification> onMessageReceived;
};

class MailBox : public Engine::Component {
public:
    // An entry may be null, and none outlives the call that hands the list over.
    using Mails = std::vector<const MailData*>;

    // For keeping the ids of received mail.
    static constexpr char KEY_MAIL_ID_PREFIX[] = "MAIL_ID_";
    static constexpr char KEY_MAIL_ID_LIST[] = "MAIL_ID_LIST";
    static constexpr char ListDelimiter = ',';

    static inline EventEx::Type<Mails> onMailList;
};

class CloudMailBox : public MailBox {
public:
    static inline EventEx::Type<Mails> onUserMailList;
    static inline EventEx::Type<MailData> onReceivedMail;

    static void RequestRecvMail(int /*newID*/) {}
};

class CouponBox : public Engine::Component {
public:
    enum class ERROR { NOT_INITIALIZED, NOT_EXIST, EXPIRED, REWARDED };

    static constexpr char KEY_COUPON_ID_PREFIX[] = "COUPON_ID_";

    static inline EventEx::Type<CouponData> onCouponRewarded;
    // With the coupon's id.
    static inline EventEx::Type<std::string, ERROR> onCouponFailed;

    static void RequestCouponReward(const std::string& /*newCouponID*/) {}
};

}  // namespace Zentri
