/*
 * Checks the small helpers for scene objects, lists, queues, dictionaries, sequences, casts and
 * rectangles by calling them on hand-made data and comparing the outcome. The tests share no data:
 * each builds its own containers, or loads a tiny scene into the engine that the fixture provides.
 * Index rules come first, then random choice, removal, lazy sequences and geometry. Random helpers
 * are checked by repeating the draw until a missing outcome is practically impossible.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/core/geometry/GeometryExtensions.h"
#include "framework/core/geometry/TransformExtension.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

using Engine::Rect;
using testing::ElementsAre;

using Extensions = Testing::EngineTest;

enum class Slot { First, Second, Third, Beyond };

TEST_F(Extensions, OneObjectOfAListIsShown) {
    Engine::SceneObject& parent = Load("[{name: P, children: [{name: A, children: [{name: Deep}]}, {name: B}]}]");
    // The null in the middle must be stepped over without shifting the positions after it:
    // Slot::Third converts to 2, which is still the second child.
    const std::vector<Engine::Handle<Engine::SceneObject>> objects{parent.Child(0), nullptr, parent.Child(1)};
    SceneObjectExtensions::SetActiveIndex(objects, Slot::Third);
    EXPECT_FALSE(objects[0]->IsActive());
    EXPECT_TRUE(objects[2]->IsActive());
    // An index that matches no element switches the whole list off.
    SceneObjectExtensions::SetActiveIndex(objects, 7);
    EXPECT_FALSE(objects[2]->IsActive());

    // The layer goes to all descendants and leaves the parent alone, so Deep, two levels down,
    // gets 4 while P stays at 0.
    TransformExtension::SetChildLayer(parent, 4);
    EXPECT_EQ(parent.Layer(), 0);
    EXPECT_EQ(Find("P/A/Deep").Layer(), 4);
}

TEST_F(Extensions, IndicesOutOfRangeAreHarmlessOrThrow) {
    std::vector<int> list{10, 20, 30}, empty;
    EXPECT_EQ(ListExtensions::SafeGetAt(list, Slot::Third, -1), 30);
    EXPECT_EQ(ListExtensions::SafeGetAt(list, Slot::Beyond, -1), -1);
    EXPECT_FALSE(ArrayExtensions::SafeSetAt(list, -1, 0));
    EXPECT_EQ(ArrayExtensions::ClampGetAt(list, -5), 10);
    EXPECT_EQ(ArrayExtensions::ClampGetAt(list, 9), 30);
    // An empty list has no valid index to clamp to, so the result is -1 and must be tested before
    // use.
    EXPECT_EQ(ArrayExtensions::ClampIndex(empty, 1), -1);
    EXPECT_FALSE(ArrayExtensions::IsLastIndex(list, 1));
    EXPECT_TRUE(ArrayExtensions::IsLastIndex(list, 2));
    // With nothing to pick, the result is a default value, 0 for int; PopAt below does the same
    // even though index 2 is out of range.
    EXPECT_EQ(ListExtensions::PickRandomElement(empty), 0);
    EXPECT_EQ(ListExtensions::PopAt(empty, 2), 0);
    EXPECT_THROW(ListExtensions::PopAt(list, 3), std::out_of_range);
    // The message is compared whole, so the exception must name the offending parameter and
    // nothing else.
    EXPECT_THAT([&] { ListExtensions::Swap(list, 0, 3); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("indexB")));
}

TEST_F(Extensions, RandomPicksReachEveryElement) {
    const std::map<int, int> table{{1, 10}, {2, 20}};
    std::set<int> seen;
    // If both entries are equally likely, one particular entry stays unseen in 50 rounds with a
    // chance of 2^-50.
    for (int i = 0, picked = 0; i < 50; ++i) {
        std::vector<int> list{100, 200};
        // Index -1 asks for a random element. Of 100 and 200 the other one remains, which is 300
        // minus the popped value.
        const int popped = ListExtensions::PopAt(list, -1);
        EXPECT_THAT(list, ElementsAre(300 - popped));
        seen.insert(popped);
        if (DictionaryExtensions::TryPickRandomKey(table, picked)) seen.insert(picked);
        if (DictionaryExtensions::TryPickRandomValue(table, picked)) seen.insert(picked);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 10, 20, 100, 200));
}

TEST_F(Extensions, RemovalKeepsTheOrderOfTheRest) {
    // Traced: 1 3 1 4 5 after index 1 goes; index 5 is now past the end and changes nothing; the
    // first 1 goes, leaving 3 1 4 5; 4 goes and the absent 9 is ignored; 3 then moves to the tail.
    std::deque<int> queue{1, 2, 3, 1, 4, 5};
    QueueExtensions::RemoveAt(queue, 1);
    QueueExtensions::RemoveAt(queue, 5);
    EXPECT_TRUE(QueueExtensions::Remove(queue, 1));
    QueueExtensions::RemoveRange(queue, std::vector{4, 9});
    QueueExtensions::MoveHeadToTail(queue);
    EXPECT_THAT(queue, ElementsAre(1, 5, 3));

    // The back of the vector is the top of the stack, so of the two 1s the one nearer the back is
    // removed.
    std::vector<int> stack{1, 2, 1, 3};
    EXPECT_TRUE(StackExtensions::Remove(stack, 1));
    EXPECT_FALSE(StackExtensions::Remove(stack, 9));
    EXPECT_THAT(stack, ElementsAre(1, 2, 3));

    std::vector<int> walked;
    // The loop body shrinks the container during the walk. Going from the back, the erased value
    // is the one just visited, so the elements still to come keep their indices.
    for (const int value : ListExtensions::ReverseIterator(stack)) {
        walked.push_back(value);
        std::erase(stack, value);
    }
    EXPECT_THAT(walked, ElementsAre(3, 2, 1));
}

TEST_F(Extensions, EachWalkOfAShuffleReadsTheSourceAndDrawsAnew) {
    std::vector<int> source;
    // The shuffle refers to the source and copies nothing yet, which is why the values assigned
    // later show up in its walks. The source must therefore outlive it.
    const auto shuffled = EnumerableExtensions::Shuffle(source, 7);
    EXPECT_FALSE(shuffled.GetEnumerator().MoveNext());
    source = {1, 2, 3};
    std::set<std::vector<int>> orders;
    // Three values have 3! = 6 orders, and a hundred walks are enough to meet all of them.
    for (int walk = 0; walk < 100; ++walk) {
        std::vector<int> order;
        for (const int value : shuffled) order.push_back(value);
        EXPECT_TRUE(EnumerableExtensions::ContainsEquals(order, source));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u);
    // Repeats count: 1, 1, 2 has the right length and each of its values occurs in the source, yet
    // it is not the same collection.
    EXPECT_FALSE(EnumerableExtensions::ContainsEquals(std::vector{1, 1, 2}, source));
}

TEST_F(Extensions, ACastPassesNullAndRefusesAnotherClass) {
    Engine::Object other;
    // Read backwards this is A, null, other. The cast is tried one step at a time, so the wrong
    // class throws at the third MoveNext and not when the enumerator is made.
    const std::vector<Engine::Object*> items{&other, nullptr, &Engine::Scene::Create("A")};
    auto objects = EnumerableExtensions::Cast<Engine::SceneObject>(ListExtensions::GetReverseEnumerator(items));
    EXPECT_TRUE(objects.MoveNext() && objects.Current() == &Find("A"));
    EXPECT_TRUE(objects.MoveNext() && !objects.Current());
    EXPECT_THROW(objects.MoveNext(), std::bad_cast);
}

TEST_F(Extensions, RectanglesAreSpannedAndExtended) {
    // Opposite corners may come in either order and z is dropped: x 1 to 4 and y 1 to 3 give {1,
    // 1, 3, 2}. The last case is a union: x runs from -1 to 10 and y from 0 to 14.
    const std::pair<Rect, Rect> cases[] = {
        {RectExtensions::GetRect({4, 1, 9}, Engine::Vector3(1, 3, 0)), {1, 1, 3, 2}},
        {RectExtensions::GetRect({4, 1, 9}, 2), {3, 0, 2, 2}},
        {RectExtensions::Extends({0, 0, 10, 10}, 2), {-2, -2, 12, 12}},
        {RectExtensions::Extends({0, 0, 10, 10}, Rect{-1, 5, 2, 9}), {-1, 0, 11, 14}},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace Zentri
