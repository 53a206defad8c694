/*
 * Checks recycled scroll lists, and the grid and snapping selector built on them, by showing small
 * scenes and reading back what is on screen. ShowList sets up the scene and hands the list its row
 * provider; rows follow once a test calls NotifyNewData and steps a frame. The list keeps one slot
 * entry per row, null where a row gets none, while the elements come from a pool and are reused
 * from slot to slot as the view moves. Scroll position runs from 1 at the top to 0 at the bottom,
 * and pointer heights grow upwards.
 */
#include <algorithm>
#include <set>

#include <limits>

#include "core/pooling/pool_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text_label.h"
#include "tests/support/expect_log.h"
#include "tests/ui/widgets/widget_fixture.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/lists/scrolling_grid_controller.h"
#include "ui/widgets/lists/scrolling_selector.h"

namespace Brantel::Vovezur {
namespace {

/// Rows that show their index.
struct Rows : Object, IRecycleScrollingProvider {
    int GetNumberOfChildren(UIRecycleScrolling&) override { return Count; }
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override {
        return index == Orphan ? nullptr : list.GetComponent<ScrollView>()->Content();
    }
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling&, int) override { return Template; }
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override {
        element.GetComponent<TextLabel>()->SetText(std::to_string(index));
        // Has to be looked at during the build: by the time a test can inspect the slot, its
        // layout is on again.
        if (slot.GetComponent<LayoutElement>()->IsEnabled()) ++BuiltWithSlotLayoutOn;
    }

    int Count = 0;
    // The one row given a null parent, and so no slot. No index is -1, so by default every row has
    // a parent.
    int Orphan = -1;
    int BuiltWithSlotLayoutOn = 0;
    Ref<UIRecycleScrollingElement> Template;
};

class RecyclingLists : public WidgetFixture {
protected:
    /// Five rows fill the list.
    UIRecycleScrolling& ShowList(int count, bool debug = false) {
        // The scene text goes through fmt::format, so its own braces are doubled and the single
        // bare pair takes the debug flag. Zero spacing and padding put the top of row n at exactly
        // n * 100, which the expected rows and positions in the tests below rely on.
        Show(fmt::format(
            R"("row": {{"active": false, "literal": "", "height": 100,
                    "components": {{"UIRecycleScrollingElement": {{}}, "LayoutElement": {{"preferredHeight": 100}}}}}},
                "bare": {{"active": false, "height": 100, "components": {{"UIRecycleScrollingElement": {{}}}}}},
                "pinned": {{"size": 10}},
                "view": {{"margin": 0, "children": {{"list": {{"extends": "kit/recycling_list", "height": 500,
                    "ScrollListSnapping.debug": {},
                    "components": {{"ScrollListFrozenElement": {{"frozenElement": "pinned", "mode": "FreezeBelowMinimum"}}}},
                    "overrides": {{"content": {{"column": {{"spacing": 0, "padding": 0}}}}}}}}}}}})",
            debug));
        _rows.Count = count;
        _rows.Template = &Get<UIRecycleScrollingElement>("row");
        UIRecycleScrolling& list = Get<UIRecycleScrolling>("list");
        // The list is given the address of _rows, so a test may still change Count, Orphan or
        // Template after this call; the change is picked up at the next NotifyNewData(true).
        list.SetProvider(&_rows);
        return list;
    }
    static std::string Shown() { return Strings::Join(UiQueries::VisibleTexts(), " "); }
    // Inactive elements are counted too, so rows that were freed but kept for reuse show up here
    // as well as the visible ones.
    size_t ElementCount() const {
        return Named("list").GetComponentsInChildren<UIRecycleScrollingElement>(Inactive::Include).size();
    }

    Rows _rows;
};

TEST_F(RecyclingLists, TenThousandRowsHoldOnlyTheVisibleOnes) {
    UIRecycleScrolling& list = ShowList(10'000);
    // As at the start of a view's transition, and before any layout.
    Named("view").GetTransform().SetLocalScale(Math::kZero);
    list.NotifyNewData(true);
    list.UpdateRecycleScrolling();
    Named("view").GetTransform().SetLocalScale(Math::kOne);
    Step();
    EXPECT_EQ(Shown(), "0 1 2 3 4");

    // Brings the row to the middle of the view: the centre of row 7000 is at 700050, less half the
    // view gives a top of 699800, so rows 6998 to 7002 show.
    Get<ScrollListSnapping>("list").ScrollToElement(list.RecycleScrollingSlots()[7000]->GetRectTransform(), 0.1f);
    Step(10);
    EXPECT_TRUE(Strings::Contains(Shown(), "6998 6999 7000 7001 7002")) << Shown();
    EXPECT_LE(ElementCount(), 6u);
    // Scrolling frees a row into the pool where it stands, in its slot, rather than moving it under the pool.
    for (const SceneObject* child : Named("list").ChildSpan()) {
        EXPECT_FALSE(child->GetComponent<UIRecycleScrollingElement>()) << child->Name();
    }
}

// Scrolled to by its top, a row stands whole at the top of the view, or that far below it under a band; near the end
// the list goes only as far as it goes.
TEST_F(RecyclingLists, ARowScrolledToByItsTopStandsWholeAtTheTop) {
    UIRecycleScrolling& list = ShowList(20);
    list.NotifyNewData(true);
    Step();
    ScrollListSnapping& snapping = Get<ScrollListSnapping>("list");
    // The list's top lands at row * 100 - inset: row 7 gives 700, or 600 with an inset of 100, so
    // row 6 comes first. Row 18 would need 1800, but 20 rows in a view of 500 scroll no further
    // than 1500, which is row 15.
    const struct {
        int row;
        float inset;
        const char* shown;
    } cases[] = {{7, 0, "7 8 9 10 11"}, {7, 100, "6 7 8 9 10"}, {3, 0, "3 4 5 6 7"}, {18, 0, "15 16 17 18 19"}};
    for (const auto& [row, inset, shown] : cases) {
        snapping.ScrollToElementStart(list.RecycleScrollingSlots()[row]->GetRectTransform(), inset, 0);
        Step(2);
        EXPECT_EQ(Shown(), shown) << row << " " << inset;
    }
}

TEST_F(RecyclingLists, ADebuggedListSaysWhereAScrollGoesAndHowLongItTakes) {
    UIRecycleScrolling& list = ShowList(21, true);
    list.NotifyNewData(true);
    Step();
    ILogChannel& channel = AppLegacyLoggers::Instance().UI.Channel();
    // The channel is shared by the whole process, so its level is kept here and put back before
    // the test ends.
    const LogLevel level = channel.Level();
    channel.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    // From the top to the last row: past the end, before it is clamped, and so the longest time.
    Get<ScrollListSnapping>("list").ScrollToElement(list.RecycleScrollingSlots()[20]->GetRectTransform());
    // The 21 rows are 2100 high, which leaves 1600 to scroll. Centring row 20 needs a top of 2050
    // - 250 = 1800, and 1 - 1800 / 1600 is -0.125.
    EXPECT_TRUE(log.Contains("Scrolling to -0.125"));
    EXPECT_TRUE(log.Contains("Scroll time factor 1"));
    // A jump works out its time too, though it takes none.
    const Testing::LogCapture jump;
    // No frame has been stepped since the first scroll began, so the list still stands at the top.
    // Centring row 2 needs a top of 250 - 250 = 0, the same place, hence no distance and a factor
    // of 0.
    Get<ScrollListSnapping>("list").ScrollToElement(list.RecycleScrollingSlots()[2]->GetRectTransform(), 0);
    channel.SetLevel(level);
    EXPECT_TRUE(jump.Contains("Scroll time factor 0"));
}

TEST_F(RecyclingLists, ItemsWithoutASlotKeepTheOthersIndexes) {
    UIRecycleScrolling& list = ShowList(4);
    _rows.Orphan = 1;
    Named("view").SetActive(false);
    list.NotifyNewData(true);
    list.UpdateRecycleScrolling();
    // Row 2 loses its slot while row 3 goes on being row 3. The index 99 is beyond the four rows
    // and must change nothing.
    list.RemoveSpecificSlot(2);
    list.RemoveSpecificSlot(99);
    // With the count still 4, fresh data does not bring the removed row 2 back.
    list.NotifyNewData(true);
    Named("view").SetActive(true);
    Step();
    EXPECT_EQ(Shown(), "0 3");

    // A different count does bring row 2 back, whereas row 1 stays out because the provider still
    // gives it no parent.
    _rows.Count = 5;
    list.NotifyNewData(true);
    Step();
    EXPECT_EQ(Shown(), "0 2 3 4");
}

TEST_F(RecyclingLists, ARowTemplateWithoutALayoutElementGetsNoSlot) {
    UIRecycleScrolling& list = ShowList(3);
    _rows.Template = &Get<UIRecycleScrollingElement>("bare");
    ILogChannel& channel = AppLegacyLoggers::Instance().UI.Channel();
    const LogLevel level = channel.Level();
    channel.SetLevel(LogLevel::All);
    const Testing::LogCapture log;
    list.NotifyNewData(true);
    // Put back before the checks, since a failing ASSERT_EQ leaves the test at once and would skip
    // it.
    channel.SetLevel(level);
    Step();
    EXPECT_TRUE(log.Contains("[UIRecycleScrolling] No valid prefab for element 2"));
    const auto& slots = list.RecycleScrollingSlots();
    // Rows without a slot still take up their entry as a null, so the vector stays indexed by row
    // and its entries must be tested before use.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(slots, [](const auto& slot) { return static_cast<bool>(slot); }));
    EXPECT_EQ(ElementCount(), 0u);
}

TEST_F(RecyclingLists, APinnedRowShowsOnlyWhileItsOwnIsBelowTheView) {
    UIRecycleScrolling& list = ShowList(21);
    list.NotifyNewData(true);
    Step();
    Get<ScrollListFrozenElement>("list").Initialize(&list.RecycleScrollingSlots()[10]->GetRectTransform());
    // Row 10 spans 1000 to 1100. The view covers 0 to 500 at position 1, so the row is below it;
    // 800 to 1300 at 0.5, so the row is inside; and 1600 to 2100 at 0, where the row has gone past
    // the top and is not pinned either.
    for (const auto& [position, isPinned] : {std::pair(1.0f, true), {0.5f, false}, {0.0f, false}}) {
        Get<ScrollListSnapping>("list").SetScrollPos(position);
        Step();
        EXPECT_EQ(Named("pinned").IsActiveSelf(), isPinned) << position;
    }

    // A scroll checks against where the view was at the last refresh.
    Named("view").GetTransform().SetLocalPosition({0, -5000, 0});
    // The row moved down with the view, so measured against the old place it counts as below and
    // stays pinned, although position 0.5 has it in view. Refresh takes the new place and unpins
    // it.
    Get<ScrollListSnapping>("list").SetScrollPos(0.5f);
    Step();
    EXPECT_TRUE(Named("pinned").IsActiveSelf());
    Get<ScrollListFrozenElement>("list").Refresh();
    EXPECT_FALSE(Named("pinned").IsActiveSelf());
}

TEST_F(RecyclingLists, EachListNamesItsOwnPoolWhenItIsCreated) {
    // The numbers start at the smallest int, so no test process gets anywhere near zero.
    EXPECT_LT(UIRecycleScrolling::StaticPoolCount, std::numeric_limits<int>::min() + 1'000'000);
    const int before = std::exchange(UIRecycleScrolling::StaticPoolCount, std::numeric_limits<int>::min());
    // Runs even when ASSERT_TRUE ends the test early, so later lists carry on from the old
    // numbering.
    const ScopeExit restore([before] { UIRecycleScrolling::StaticPoolCount = before; });

    ShowList(3);
    const Ref<SpawnPool> pool = PoolManager::Pools().Find("UIRecycleScrolling -2147483648");
    ASSERT_TRUE(pool);  // Before any data.
    EXPECT_EQ(&pool->GetObject(), &Named("list"));
    EXPECT_EQ(UIRecycleScrolling::StaticPoolCount, std::numeric_limits<int>::min() + 1);
}

TEST_F(RecyclingLists, ASlotsLayoutIsOffWhileItsElementIsBuiltAndOnOnceItIsInPlace) {
    UIRecycleScrolling& list = ShowList(20);
    list.NotifyNewData(true);
    Step();
    EXPECT_EQ(Shown(), "0 1 2 3 4");
    EXPECT_EQ(_rows.BuiltWithSlotLayoutOn, 0);
    // Goes over all twenty slots, including the fifteen that hold no element at this point.
    for (const Ref<UIRecycleScrollingSlot>& slot : list.RecycleScrollingSlots()) {
        EXPECT_TRUE(slot->GetComponent<LayoutElement>()->IsEnabled()) << slot->GetObject().Name();
    }
}

TEST_F(RecyclingLists, ElementsOutOfViewAreFreedFromTheLastUpSoThatTheyComeBackInOrder) {
    UIRecycleScrolling& list = ShowList(20);
    list.NotifyNewData(true);
    Step();
    std::vector<Ref<UIRecycleScrollingElement>> shown;
    for (int index = 0; index < 5; ++index)
        shown.push_back(list.RecycleScrollingSlots()[index]->Element);

    // Jumps straight to the end, so that none of the first five rows stays in view and all five
    // elements have to be reused.
    Get<ScrollListSnapping>("list").SetScrollPos(0);
    Step();
    EXPECT_EQ(Shown(), "15 16 17 18 19");
    for (int index = 0; index < 5; ++index) {
        // Row 0's element must turn up in slot 15, row 1's in slot 16 and so on. That fits freeing
        // 4 down to 0 into a pool that hands out the last one returned first.
        EXPECT_EQ(list.RecycleScrollingSlots()[15 + index]->Element, shown[index]) << index;
    }
}

TEST_F(RecyclingLists, AGridIsPaddedWithEmptyCells) {
    Show(R"("cell": {"active": false, "components": {"UIRecycleScrollingElement": {}, "LayoutElement": {}}}, "grid": {
            "extends": "kit/recycling_grid", "components": {"ScrollingGridController": {"minCellsPerRow": 3, "minRows": 2}}})");
    // One grid is set up again for each pair, so every case also starts from the cells the case
    // before it left behind.
    for (const auto& [items, cells] : {std::pair(1, 4u), {6, 8u}, {0, 8u}, {10, 10u}}) {
        std::set<int> built;
        Get<ScrollingGridController>("grid").Setup(items, &Get<UIRecycleScrollingElement>("cell"),
                                                   [&](auto&, int index) { built.insert(index); });
        Step();
        EXPECT_EQ(Get<UIRecycleScrolling>("grid").RecycleScrollingSlots().size(), cells);
        // The callback runs for real items alone: with 0 items there are 8 cells and not one call.
        // The set holds distinct indexes, so building an item twice would not show here.
        EXPECT_EQ(std::ssize(built), items);
    }
}

TEST_F(RecyclingLists, ASelectorSnapsToTheNearestItemAndCopesWithOnlyOne) {
    Show(R"("entry": {"active": false, "height": 100,
                      "components": {"ScrollingSelectorElement": {}, "LayoutElement": {"preferredHeight": 100}}},
            "wheel": {"extends": "kit/recycling_list", "height": 500, "ScrollView.viewport": "frame",
                "components": {"ScrollingSelector": {"elementsRoot": "content", "entryPrefab": "entry",
                                                     "selectedElementFrame": "frame", "snapVelocityThreshold": 50}},
                "children": {"content": null, "frame": {"height": 100, "children": {
                    "content": {"anchor": "top", "fit": "height", "column": 0}}}}})");
    ScrollingSelector& wheel = Get<ScrollingSelector>("wheel");
    const auto byUser = Count(wheel.SelectedIndexChangedByUser);
    static_cast<void>(wheel.Setup(20, nullptr, 5));
    Step(20);
    EXPECT_EQ(*byUser, 0);

    // The pointer ends 230 higher, a little over two rows of 100, so item 7 is the nearest to the
    // frame. While the pointer is held the selection stays at 5, however many frames pass; the
    // snap comes after the lift.
    Press({540, 960});
    Move({540, 975});
    Move({540, 1190});
    Step(60);
    EXPECT_EQ(wheel.SelectedElementIndex(), 5);
    Lift({540, 1190});
    Step(60);
    EXPECT_EQ(wheel.SelectedElementIndex(), 7);
    ExpectOnScreen("RecycleSlot - Item 7", {0, 910, 1080, 100});
    // The frame spans 910 to 1010, so 1060 is the middle of the row above it, which is item 6.
    Tap({540, 1060});
    EXPECT_EQ(wheel.SelectedElementIndex(), 6);

    static_cast<void>(wheel.Setup(1, nullptr, 0));
    Step(20);
    ExpectOnScreen("RecycleSlot - Item 0", {0, 910, 1080, 100});
}

// The selection is a child index of the content, which a scene keeps to the slots alone: a child without one, here a
// switched-off note before them, still counts.
TEST_F(RecyclingLists, ASelectorCountsTheContentsChildrenAndPassesOverThoseWithoutASlot) {
    Show(R"("entry": {"active": false, "height": 100,
                      "components": {"ScrollingSelectorElement": {}, "LayoutElement": {"preferredHeight": 100}}},
            "wheel": {"extends": "kit/recycling_list", "height": 500, "ScrollView.viewport": "frame",
                "components": {"ScrollingSelector": {"elementsRoot": "content", "entryPrefab": "entry",
                                                     "selectedElementFrame": "frame", "snapVelocityThreshold": 50}},
                "children": {"content": null, "frame": {"height": 100, "children": {
                    "content": {"anchor": "top", "fit": "height", "column": 0,
                                "children": {"note": {"active": false, "height": 100}}}}}}})");
    ScrollingSelector& wheel = Get<ScrollingSelector>("wheel");
    static_cast<void>(wheel.Setup(20, nullptr, 5));
    Step(20);
    // A drag of only 20, a fifth of a row; letting go makes the selector work out the nearest item
    // anew.
    Press({540, 960});
    Move({540, 975});
    Move({540, 980});
    Step(10);
    Lift({540, 980});
    Step(60);
    // The note is child 0 of the content, which makes item 0 child 1 and item 5 child 6.
    EXPECT_EQ(wheel.SelectedElementIndex(), 6) << "item 5, behind the note";
}

TEST_F(RecyclingLists, ASelectorStepsWithinItsItemsAndAKilledGlideStartsAgain) {
    Show(R"("entry": {"active": false, "height": 100,
                      "components": {"ScrollingSelectorElement": {}, "LayoutElement": {"preferredHeight": 100}}},
            "wheel": {"extends": "kit/recycling_list", "height": 500, "ScrollView.viewport": "frame",
                "components": {"ScrollingSelector": {"elementsRoot": "content", "entryPrefab": "entry",
                                                     "selectedElementFrame": "frame", "snapTime": 1}},
                "children": {"content": null, "frame": {"height": 100, "children": {
                    "content": {"anchor": "top", "fit": "height", "column": 0}}}}})");
    ScrollingSelector& wheel = Get<ScrollingSelector>("wheel");
    static_cast<void>(wheel.Setup(4, nullptr, 0));
    Step(20);
    const auto changes = Count(wheel.SelectedIndexChanged);
    wheel.SelectPrevious();
    EXPECT_EQ(wheel.SelectedElementIndex(), 0);
    EXPECT_EQ(*changes, 0);

    // Stopped halfway, the glide is still wanted, and the next one carries the list to the item after all.
    wheel.SnapToElement(3);
    Step(30);
    wheel.KillCurrentSnap();
    // Longer than the whole glide, whose snapTime is 1 second and of which 30 frames were half.
    Step(90);
    ExpectOnScreen("RecycleSlot - Item 3", {0, 910, 1080, 100});
    wheel.SelectNext();
    EXPECT_EQ(wheel.SelectedElementIndex(), 3);
    // The single change is the one from SnapToElement(3): the steps past either end, the kill and
    // the restarted glide report nothing.
    EXPECT_EQ(*changes, 1);
}

}  // namespace

}  // namespace Brantel::Vovezur
