/*
 * Checks when a mail is reserved or expired and when a coupon is available, to the tick on both
 * sides of each boundary, and then how a mailbox item shows that state. The item tests load a
 * small scene, hand mails to the item and read the result from its title, slider and active state.
 */
#include <gmock/gmock.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/services/mail/UIMailBox.h"
#include "framework/services/time/TimeManager.h"
#include "tests/framework/services/ServiceTest.h"

namespace Zentri {
namespace {

// The smallest step of a date, for looking just before or just after a boundary.
constexpr TimeSpan Tick(1);

DateTime At(int year, int month, int day, int hour) {
    // value() throws when the fields make no date, so a mistyped case fails at once.
    return DateTime::FromFields(year, month, day, hour).value();
}

MailData Mail(DateTime sent, int expireHours) {
    MailData mail;
    mail.m_dateSendMail = sent;
    mail.m_iExpireHours = expireHours;
    return mail;
}

TEST(MailData, AMailExpiresAfterItsHoursUnlessTheyReachPastTheLastDate) {
    // With 23.5 hours left, a mail of 23 hours still ends half an hour before the last date, while
    // one of 24 would pass it and gets MaxValue instead.
    const DateTime nearTheEnd = DateTime::MaxValue - TimeSpan::FromHours(23.5);
    // Zero or negative hours mean that the mail does not expire, which is also expressed as
    // MaxValue.
    const struct {
        DateTime sent;
        int hours;
        DateTime expires;
    } cases[] = {
        {At(2020, 7, 1, 10), 24, At(2020, 7, 2, 10)}, {At(2020, 7, 1, 10), 0, DateTime::MaxValue},
        {At(2020, 7, 1, 10), -5, DateTime::MaxValue}, {nearTheEnd, 23, nearTheEnd.AddHours(23)},
        {nearTheEnd, 24, DateTime::MaxValue},         {nearTheEnd, 48, DateTime::MaxValue},
    };
    for (const auto& each : cases) {
        const MailData mail = Mail(each.sent, each.hours);
        EXPECT_EQ(mail.expireTime(), each.expires) << each.sent.ToString() << " + " << each.hours;
        // A mail is still valid at the very moment of its expiry and has expired one tick later.
        // At MaxValue the added tick must not make it expire.
        EXPECT_FALSE(mail.IsExpired(each.expires));
        EXPECT_EQ(mail.IsExpired(each.expires + Tick), each.expires != DateTime::MaxValue);
    }
    EXPECT_EQ(MailData().expireTime(), DateTime::MaxValue);
    // A mail is reserved only before its sending time, and no longer at that time itself.
    EXPECT_TRUE(Mail(At(2020, 7, 1, 10), 1).IsReserved(At(2020, 7, 1, 10) - Tick));
    EXPECT_FALSE(Mail(At(2020, 7, 1, 10), 1).IsReserved(At(2020, 7, 1, 10)));
}

TEST(CouponData, ACouponIsAvailableFromItsStartToItsEndInclusive) {
    CouponData coupon;
    // A coupon with no dates set is available over the whole range of dates.
    EXPECT_TRUE(coupon.IsAvailable(DateTime::MinValue) && coupon.IsAvailable(DateTime::MaxValue));
    coupon.m_dateStart = At(2021, 3, 1, 0);
    coupon.m_dateEnd = At(2021, 3, 31, 0);
    EXPECT_FALSE(coupon.IsAvailable(coupon.startTime() - Tick));
    EXPECT_TRUE(coupon.IsAvailable(coupon.startTime()));
    EXPECT_TRUE(coupon.IsAvailable(coupon.endTime()));
    EXPECT_FALSE(coupon.IsAvailable(coupon.endTime() + Tick));
}

class MailItem : public Testing::ServiceTest {
protected:
    MailItem() {
        m_Item = Load(R"(
- name: Item
  UIMailBoxItem: {m_txtTitle: Title, m_txtExpireTime: Remain, m_sliderExpireTime: Bar, m_objExpireTime: Expiry}
  children:
    - {name: Title, Text: }
    - {name: Expiry, children: [{name: Remain, Text: }, {name: Bar, Slider: }]})")
                     .GetComponent<UIMailBoxItem>();
        RunFrames();
    }

    // The scene owns the component; this is only a way to reach it.
    UIMailBoxItem* m_Item;
};

TEST_F(MailItem, ItCountsDownToTheExpiryAndHidesWithIt) {
    // Zero hours give no expiry, so there is no countdown, yet the item itself stays visible.
    MailData lasting = Mail(TimeManager::LocalNow(), 0);
    lasting.m_szTitle = "Lasting";
    m_Item->Initialize(&lasting);
    EXPECT_EQ(Get<Engine::Text>("Item/Title").GetText(), "Lasting");
    EXPECT_FALSE(m_Item->isExistExpireTime());
    EXPECT_TRUE(Find("Item").IsActive());

    // Null is accepted and clears the title that the previous mail left.
    m_Item->Initialize(nullptr);
    EXPECT_EQ(Get<Engine::Text>("Item/Title").GetText(), "");

    const MailData fresh = Mail(TimeManager::LocalNow(), 2);
    m_Item->Initialize(&fresh);
    EXPECT_TRUE(m_Item->isExistExpireTime());
    // The slider holds the seconds that remain: 2 hours are 7200, and the tolerance of 2 covers
    // the real time that passes during the test.
    EXPECT_NEAR(Get<Engine::Slider>("Item/Expiry/Bar").Value(), 7200, 2);
    EXPECT_NE(Get<Engine::Text>("Item/Expiry/Remain").GetText(), "");

    // Sent three hours ago and valid for two, this mail ended an hour ago, so the whole item is
    // hidden.
    const MailData stale = Mail(TimeManager::LocalNow().AddHours(-3), 2);
    m_Item->Initialize(&stale);
    EXPECT_FALSE(Find("Item").IsActive());
}

}  // namespace
}  // namespace Zentri
