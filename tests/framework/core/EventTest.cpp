#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <thread>

#include "framework/core/events/EventValue.h"
#include "framework/core/events/ObservableNumber.h"
#include "tests/framework/core/Allocations.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string s_Heard;

std::string Heard() {
    return std::exchange(s_Heard, {});
}

void Free() {
    s_Heard += 'f';
}

struct Listener : Engine::Object {
    explicit Listener(char name) : name(name) {}

    void Hear() { s_Heard += name; }
    void Other() { s_Heard += '-'; }
    void Observe(const ObInt&) { Hear(); }

    char name;
};

class Events : public Testing::EngineTest {
protected:
    Listener a{'a'}, b{'b'}, c{'c'};
    EventEx::Type<> event;
    ObInt number{5};
};

TEST_F(Events, AnEntryIsKnownByItsTargetAndFunction) {
    EXPECT_FALSE(event.Call());
    EXPECT_TRUE(event.Add(nullptr));
    EXPECT_TRUE(event.isEmpty());

    const auto closure = [this] { return EventEx::On<>(&c, [this] { c.Hear(); }); };
    const EventEx::On<> kept = closure();
    for (const bool first : {true, false}) {
        EXPECT_EQ(event.Add({&a, &Listener::Hear}), first);
        EXPECT_EQ(event.Add({&b, &Listener::Hear}), first);
        EXPECT_EQ(event.Add({&a, &Listener::Other}), first);
        EXPECT_EQ(event.Add(&Free), first);
        EXPECT_EQ(event.Add(kept), first);
    }
    EXPECT_FALSE(event.Add(nullptr));
    EXPECT_TRUE(event.Call());
    EXPECT_EQ(Heard(), "ab-fc");

    event.Delete({&a, &Listener::Hear});
    event.Delete(&Free);
    event.Delete(closure());
    event.Call();
    EXPECT_EQ(Heard(), "b-c");
}

TEST_F(Events, CombinedCallbacksAreAppendedWholeAndRemovedAsTheirLastRun) {
    EventEx::On<> pair(&a, &Listener::Hear);
    pair += {&b, &Listener::Hear};
    event.Set(pair);
    const EventEx::Type<> copy = event;
    event.Add(&Free);
    EXPECT_TRUE(event.Add(pair));
    event.Call();
    EXPECT_EQ(Heard(), "abfab");

    event.Delete(pair);
    event.Call();
    copy.Call();
    EXPECT_EQ(Heard(), "abfab");
    event.Delete(pair);
    event.Delete(&Free);
    EXPECT_TRUE(event.isEmpty());
}

TEST_F(Events, ACallReachesTheListAsItStoodAndEndsAtAnException) {
    event.Add([&] {
        event.DeleteAll();
        event.Add({&b, &Listener::Hear});
        event.Add([] { throw std::runtime_error("broken"); });
        event.Add({&c, &Listener::Hear});
    });
    event.Add({&a, &Listener::Hear});
    event.Call();
    EXPECT_EQ(Heard(), "a");
    EXPECT_THROW(event.Call(), std::runtime_error);
    EXPECT_EQ(Heard(), "b");
}

TEST_F(Events, ADestroyedTargetIsNotCalledNorMistakenForItsSuccessor) {
    std::optional<Listener> place('x');
    event.Add({&*place, &Listener::Hear});
    event.Add({&*place, [] { Free(); }});
    number.AddObserver({&*place, &Listener::Observe}, false);
    place.emplace('y');

    EXPECT_FALSE(event.Call());
    number.SetValue(6);
    EXPECT_TRUE(event.Add({&*place, &Listener::Hear}));
    event.Call();
    EXPECT_EQ(Heard(), "y");
    EXPECT_EQ(event.Get().List().Entries().size(), 1u);
}

TEST_F(Events, AQuestionGetsTheLastAnswerOrTheDefault) {
    EventEx::TypeCheck<int, int> check;
    EXPECT_EQ(check.Call(7), 0);
    for (const int factor : {1, 2, 3}) check.Add([factor](int value) { return value * factor; });
    EXPECT_EQ(check.Call(7), 21);
}

TEST_F(Events, ABatchSkipsNullItemsAndABroadcastDoesNot) {
    const std::vector<Listener*> items{&a, nullptr, &b};
    const auto hear = [](Listener* item) { item ? item->Hear() : Free(); };
    EXPECT_FALSE(EventEx::Type<Listener*>().BatchCall(items));
    EXPECT_TRUE(EventEx::Type<Listener*>(hear).BatchCall(items));
    EventEx::BroadcastCall(items, hear);
    EXPECT_EQ(Heard(), "abafb");
}

TEST_F(Events, LogTextNamesTheArgumentsAndTheTarget) {
    EXPECT_EQ(EventEx::ToLogString(EventEx::On<>()), "null");
    EXPECT_EQ(EventEx::ToLogString(EventEx::On<>(&Free)), "'EventOn : Target = [null], Method = [void (*)()]'");
    EXPECT_THAT(EventEx::ToLogString(EventEx::On<int, bool>(&a, [](int, bool) {})),
                testing::MatchesRegex("'EventOn<int, bool> : Target = .*Listener], Method = .*'"));
}

TEST_F(Events, CallsAndNotificationsAllocateNothing) {
    int calls = 0;
    EventEx::Type<std::string> message;
    const std::string text(100, 'x');
    const long beforeSubscribing = Testing::AllocationCount();
    for (Listener* owner : {&a, &b}) {
        message.Add({owner, [&](const std::string&) { ++calls; }});
        number.AddObserver({owner, [&](ObInt&) { ++calls; }}, false);
    }
    const long before = Testing::AllocationCount();
    ASSERT_GT(before, beforeSubscribing) << "allocations are not being counted";

    message.Call(text);
    ++number;
    EXPECT_EQ(Testing::AllocationCount(), before);
    EXPECT_EQ(calls, 4);
}

TEST_F(Events, AValueRunsItsUpdaterAndThenItsObserversOnARealChange) {
    EventEx::Value<int> value(1);
    const EventEx::On<int> observer = [](int now) { s_Heard += std::to_string(now); };
    value.AddObserver(observer, true);
    value.AddObserver(observer, true);
    value.AddObserver(nullptr, true);
    value.SetUpdater(&Free, true);
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(Heard(), "11ff2");

    value.SetUpdater([&] { value.SetValue(std::min(value.value(), 5)); }, false);
    value.SetValue(9);
    EXPECT_EQ(Heard(), "55");
}

TEST_F(Events, AnObservableKeepsTheValueBeforeItsLastRealChange) {
    number.AddObserver({&a, &Listener::Observe}, true);
    number.AddObserver({&a, &Listener::Observe}, true);
    number.SetValue(5);
    EXPECT_EQ(Heard(), "a");
    EXPECT_EQ(number.PreValue(), 0);

    number.SetValue(8);
    number.OnAfterDeserialize();
    EXPECT_EQ(Heard(), "aa");
    EXPECT_EQ(number.PreValue(), 5);
    number.ResetPrevalue();
    EXPECT_EQ(number.PreValue(), 8);

    ObEncFloat real;
    real.AddObserver([](ObEncFloat&) { Free(); }, false);
    for (const float value : {-0.0f, NAN, NAN}) real.SetValue(value);
    EXPECT_EQ(Heard(), "ff");
}

TEST_F(Events, AnObserverThatThrowsIsReportedAndDroppedWhileTheRestGoOn) {
    const ObInt::Observer broken = [](ObInt&) {
        s_Heard += '!';
        throw std::runtime_error("broken");
    };
    number.AddObserver(broken, true);
    number.AddObserver({&a, &Listener::Observe}, false);
    number.AddObserver(broken, false);
    number.AddObserver({&c, &Listener::Observe}, false);
    ++number;
    ++number;
    EXPECT_EQ(Heard(), "!a!cac");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(Events, ANotificationGoesByPositionInTheListAsItChanges) {
    const ObInt::Observer second(&b, &Listener::Observe), third(&c, &Listener::Observe);
    ObInt::Observer first;
    const struct {
        std::function<void(ObInt&)> change;
        const char* heard;
    } cases[] = {
        {[&](ObInt& n) { n.DelObserver(second); }, "c"},
        {[&](ObInt& n) { n.DelObserver(first); }, "c"},
        {[&](ObInt& n) {
             n.AddObserver({&a, &Listener::Observe}, false);
         },
         "bca"},
        {[&](ObInt& n) {
             for (const auto& each : {first, second, third}) n.DelObserver(each);
         },
         ""},
        {[&](ObInt& n) { n.SetValue(2); }, "bcbc"},
    };
    for (const auto& [change, heard] : cases) {
        ObInt observed;
        first = change;
        for (const auto& observer : {first, second, third}) observed.AddObserver(observer, false);
        observed.SetValue(1);
        EXPECT_EQ(Heard(), heard);
    }
}

TEST(ObservableKinds, WrapConvertAndPrint) {
    EXPECT_EQ((++ObByte(255)).Value(), 0);
    EXPECT_EQ((++ObInt(INT32_MAX)).Value(), INT32_MIN);
    EXPECT_EQ((--ObEncLong(INT64_MIN)).Value(), INT64_MAX);
    EXPECT_EQ(static_cast<std::int8_t>(ObInt(200)), -56);
    EXPECT_EQ(static_cast<std::uint8_t>(ObFloat(-1.9f)), 255);
    EXPECT_EQ(static_cast<std::uint64_t>(ObDouble(1e19)), 10'000'000'000'000'000'000u);
    EXPECT_EQ(static_cast<int>(ObFloat(NAN)), 0);
    EXPECT_EQ(ObEncFloat(0.1f).ToString() + ObEncBool(true).ToString() + ObEncChar(u'가').ToString(), "0.1True가");

    ObDecimal decimal(Decimal(10, 2));
    EXPECT_TRUE(decimal.Equals(Decimal(1, 1)));
    EXPECT_EQ((--decimal).ToString(), "-0.9");
    EXPECT_EQ(static_cast<int>(--decimal), -1);
    EXPECT_DOUBLE_EQ(static_cast<double>(decimal), -1.9);
    EXPECT_EQ(static_cast<std::int64_t>(ObDecimal(INT64_MAX)), INT64_MAX);
}

TEST(EventThreads, AWorkersValueIsPublishedByUpdateAlone) {
    EventEx::ValueThreadSafe<bool> ready(false);
    std::vector<bool> heard;
    ready.AddObserver([&](bool value) { heard.push_back(value); }, false);
    std::thread worker([&] { ready.SetValue(true); });
    while (!ready.value()) std::this_thread::yield();
    worker.join();
    EXPECT_FALSE(ready.valueSync());
    EXPECT_TRUE(heard.empty());

    ready.Update();
    ready.SetValue(false);
    ready.SetValue(true);
    ready.Update();
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST(EventThreads, SettersOfAnObservableTakeTurns) {
    ObInt number;
    int sumOfChanges = 0;
    number.AddObserver([&](ObInt& changed) { sumOfChanges += changed - changed.PreValue(); }, false);
    const auto count = [&](int sign) {
        for (int i = 1; i <= 2000; ++i) number.SetValue(sign * i);
    };
    std::thread worker(count, -1);
    count(1);
    worker.join();
    EXPECT_EQ(sumOfChanges, number.Value());
}

}  // namespace
}  // namespace Zentri
