/*
 * Checks the read-only and serializable dictionaries, the list helpers and a few small collection
 * types. Each test builds its own containers and compares contents as well as results, so a call
 * that throws must also leave the expected state behind. Order matters throughout: the
 * dictionaries keep insertion order, and the list helpers are checked for the sequence in which
 * they visit, move or dispose elements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/collections/custom_list.h"
#include "core/collections/dictionaries.h"
#include "core/collections/list_extensions.h"
#include "core/variables/toggle_value.h"

namespace Brantel::Testing {
namespace {

TEST(ReadOnlyDictionaries, ReadThroughAndRefuseEveryChange) {
    OrderedMap<std::string, int> scores{{"b", 2}, {"a", 1}};
    ReadOnlyDictionary<std::string, int> view(scores);
    scores.Set("c", 3);  // A view, not a copy.
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("c", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(view.TryGetValue("z", value));
    EXPECT_EQ(view["a"], 1);
    EXPECT_THAT(view.Keys(), testing::ElementsAre("b", "a", "c"));
    EXPECT_TRUE(view.Contains({"b", 2}));
    EXPECT_FALSE(view.Contains({"b", 3}));
    EXPECT_TRUE(view.IsReadOnly());

    // Both overloads of Add and Remove are in the list, along with Clear and Set, because each one
    // has to refuse by itself. The casts pick between removing by key and removing by pair.
    const std::vector<std::function<void()>> changes = {
        [&] { view.Add("d", 4); },
        [&] { view.Add({"d", 4}); },
        [&] { view.Remove(std::string("a")); },
        [&] { view.Remove(std::pair<const std::string, int>("a", 1)); },
        [&] { view.Clear(); },
        [&] { view.Set("a", 9); },
    };
    for (const auto& change : changes) {
        try {
            change();
            // Records a failure without leaving the loop, so one change that goes through does not
            // hide the others.
            ADD_FAILURE() << "a change went through";
        } catch (const NotSupportedException& error) {
            EXPECT_EQ(error.Message(), "This dictionary is read-only");
        }
    }
    // The entries b, a and c are still there: the refusals came before the underlying map was
    // touched.
    EXPECT_EQ(scores.Count(), 3);
}

TEST(SerializableDictionaries, SurviveStorageInOrderAndRefuseListsOfDifferentLengths) {
    SerializableDictionary<std::string, int> stored;
    stored.Set("z", 26);
    stored.Set("a", 1);
    // Copies the entries into two parallel lists, where the same index links a key to its value.
    // "z" stays before "a" because insertion order counts, not key order.
    stored.OnBeforeSerialize();
    EXPECT_THAT(stored._keys, testing::ElementsAre("z", "a"));
    EXPECT_THAT(stored._values, testing::ElementsAre(26, 1));

    SerializableDictionary<std::string, int> read;
    // An entry from before the read must disappear: reading replaces the contents and does not
    // merge into them.
    read.Set("stale", 0);
    read._keys = stored._keys;
    read._values = stored._values;
    read.OnAfterDeserialize();
    EXPECT_THAT(read.Keys(), testing::ElementsAre("z", "a"));
    EXPECT_EQ(read.At("a"), 1);

    // Three keys cannot be paired with two values. The read throws and leaves the dictionary
    // empty, so neither the earlier z and a nor a partial x and y remain.
    read._keys = {"x", "y", "w"};
    read._values = {1, 2};
    try {
        read.OnAfterDeserialize();
        ADD_FAILURE() << "lists of different lengths were read";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(),
                  "There are 3 keys and 2 values after deserialization. Make surethat both key and value types are "
                  "serializable.");
    }
    EXPECT_EQ(read.Count(), 0);
}

TEST(ListOperations, AllStopsAtTheFirstFailureAndRefusesNothing) {
    std::vector<int> seen;
    // Logs each value it is asked about, which makes the early stop visible: 1 and 2 pass, 3
    // fails, and 4 is never asked about.
    const auto below3 = [&](int value) {
        seen.push_back(value);
        return value < 3;
    };
    EXPECT_FALSE(Lists::All(std::vector{1, 2, 3, 4}, below3));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3));
    // No element can fail in an empty list, so the answer is true without a call to the predicate.
    EXPECT_TRUE(Lists::All(std::vector<int>{}, below3));

    const std::vector<int>* none = nullptr;
    EXPECT_THROW(Lists::All(none, below3), ArgumentNullException);
    EXPECT_THROW(Lists::All(std::vector{1}, std::function<bool(int)>()), ArgumentNullException);
    EXPECT_THROW(Lists::Sum(std::vector{1}, std::function<int(int)>()), ArgumentNullException);
}

TEST(ListOperations, RefuseANullFunctionButNotAnAbsentListWhereTheyGiveADefault) {
    const std::function<bool(int)> noPredicate;
    EXPECT_THROW(Lists::CountElements(std::vector{1}, noPredicate), ArgumentNullException);
    EXPECT_THROW(Lists::FirstOrDefault(std::vector{1}, noPredicate), ArgumentNullException);
    EXPECT_THROW(Lists::FindOrDefault(std::vector{1}, 1, std::function<int(int)>()), ArgumentNullException);
    // For an absent list this overload gives the default of the element type, 0 for int, where All
    // throws.
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Lists::FirstOrDefault(none), 0);

    std::vector<std::string> letters{"a", "b", "c"};
    // Fills the gap with the last element instead of shifting the rest: c moves to index 0 and the
    // list shrinks to c, b. Callers must not rely on the order afterwards.
    Lists::RemoveUnorderedAt(letters, 0);
    EXPECT_THAT(letters, testing::ElementsAre("c", "b"));
    // Two elements are left, so index 2 is the first one past the end.
    EXPECT_THROW(Lists::RemoveUnorderedAt(letters, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(Lists::RemoveUnorderedAt(letters, -1), ArgumentOutOfRangeException);
}

TEST(ListOperations, SortByAThreeWayComparison) {
    std::vector<std::string> words = {"ccc", "a", "bb"};
    Lists::Sort(words, [](const std::string& a, const std::string& b) {
        // A negative result puts a first, so longer words lead: for "ccc" and "a" it is 1 - 3 =
        // -2. Without the casts the unsigned sizes would be subtracted and could wrap around.
        return static_cast<int>(b.size()) - static_cast<int>(a.size());
    });
    EXPECT_THAT(words, testing::ElementsAre("ccc", "bb", "a"));
    EXPECT_THROW(Lists::Sort(words, std::function<int(const std::string&, const std::string&)>()),
                 ArgumentNullException);
}

TEST(ListOperations, DisposeInOrderAndKeepTheListWhenADisposalFails) {
    std::vector<int> disposed;
    struct Disposable {
        std::vector<int>* log;
        int id;
        void Dispose() {
            // A negative id fails before anything is logged, which stands for a disposal that
            // breaks off.
            if (id < 0) throw InvalidOperationException("broken");
            log->push_back(id);
        }
    };
    std::vector<Disposable> list = {{&disposed, 1}, {&disposed, 2}};
    Lists::Dispose(list);
    EXPECT_THAT(disposed, testing::ElementsAre(1, 2));
    EXPECT_TRUE(list.empty());

    list = {{&disposed, 3}, {&disposed, -1}};
    // The element with id 3 is disposed before -1 throws, yet both stay in the list: it is emptied
    // only once each disposal has succeeded.
    EXPECT_THROW(Lists::Dispose(list), InvalidOperationException);
    EXPECT_EQ(list.size(), 2u);

    std::vector<int> visited;
    Lists::ForEach(std::vector{5, 6}, [&](int value) { visited.push_back(value); });
    EXPECT_THAT(visited, testing::ElementsAre(5, 6));
}

TEST(SmallCollections, ShareOneEmptyListAndCompareByValue) {
    // Compares addresses, since the point is that callers share one object and do not get equal
    // copies.
    EXPECT_EQ(&CustomList<int>::Empty(), &CustomList<int>::CachedEmpty);
    EXPECT_TRUE(CustomList<int>::Empty().empty());
    EXPECT_TRUE(IntComparer().Equals(-4, -4));
    EXPECT_EQ(IntComparer().GetHashCode(-4), -4);
    int target = 0;
    EXPECT_TRUE(IntPtrComparerComparer().Equals(&target, &target));
    EXPECT_FALSE(IntPtrComparerComparer().Equals(&target, nullptr));

    // The conversion gives the value whether the override is on or not.
    EXPECT_EQ(static_cast<int>(ToggleInt{.On = false, .Value = 7}), 7);
}

}  // namespace
}  // namespace Brantel::Testing
