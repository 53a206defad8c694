/*
 * Checks the collections feature from its arithmetic up to its screens. The first tests call
 * static helpers with plain numbers; the later ones put claimed tiers, points, multipliers or
 * access requirements into the running managers, open a view by navigation or shortcut, let game
 * time pass, and then look up the live widgets in the world. Navigation is queued, so a widget can
 * be looked up only after frames have run, and the state a screen is to show is put in place
 * before it opens. The fixtures build on EconomyFixture, and the tests share state with the
 * screens through AppManagers and the player's profile. Several expectations rest on the authored
 * data, such as a top tier at 1000 points or the crew_classics collection.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_managers.h"
#include "core/requirements/requirements_collection.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_item_widget.h"
#include "meta/collections/screens/collection_meter_tier_widget.h"
#include "meta/collections/screens/collection_season_crew.h"
#include "meta/collections/screens/collection_state_info.h"
#include "meta/collections/screens/collection_tooltip.h"
#include "meta/collections/screens/collections_locked_popup_slice.h"
#include "meta/collections/screens/collections_meter_popup.h"
#include "meta/collections/screens/collections_overview.h"
#include "meta/collections/screens/floating_panel.h"
#include "meta/collections/screens/reminder_widget.h"
#include "meta/collections/screens/stackable_rewards_widget.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/item_details_widgets.h"
#include "meta/inventory/screens/item_purchase_popup.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/shared.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {
namespace {

using Testing::EconomyFixture;

// The share is gain divided by span, held to 0..1: 50 of 100 gives 0.5, 500 of 100 stops at 1 and
// -5 of 100 at 0. Without a positive span there is nothing to divide by, so a positive gain counts
// as full (12 of 0 gives 1) and no gain as empty (0 of -1 gives 0). An infinite gain fills the
// bar, and one that is not a number leaves it empty.
TEST(CollectionMeterTierTest, ABarHalfIsAShareInZeroToOneWhateverTheRequirements) {
    struct Case {
        float gain, span, share;
    };
    // A claimed top tier and a tier one point below the next have no span; a requirement of 0 neither.
    for (const Case& each : {Case{0, 0, 0}, Case{12, 0, 1}, Case{0, -1, 0}, Case{50, 100, 0.5f}, Case{500, 100, 1},
                             Case{-5, 100, 0}, Case{INFINITY, 10, 1}, Case{NAN, 10, 0}}) {
        const float share = CollectionMeterTierWidget::BarShare(each.gain, each.span);
        EXPECT_TRUE(std::isfinite(share));
        EXPECT_FLOAT_EQ(share, each.share) << each.gain << " of " << each.span;
    }
}

TEST(CollectionMeterTierTest, TheListOpensAtTheTierToClaim) {
    struct Case {
        int index, count;
        float position;
    };
    // The expected positions fit (index - 2) / (count - 5) held to 0..1: index 5 of 10 gives 3 / 5
    // = 0.6, index 3 gives 1 / 5 = 0.2, index 8 gives 6 / 5 and stops at 1, index 2 gives 0. An
    // empty list has to answer 0 on its own account, as that formula would give 0.4 for it.
    for (const Case& each : {Case{5, 10, 0.6f}, Case{8, 10, 1}, Case{2, 10, 0}, Case{3, 10, 0.2f}, Case{0, 0, 0}}) {
        EXPECT_FLOAT_EQ(CollectionsMeterPopup::GetCurrentScroll(each.index, each.count), each.position)
            << each.index << " of " << each.count;
    }
    // The answer is the first tier not yet claimed, here index 1 behind a claimed tier 0. With
    // nothing left to claim it falls back to 0, and an empty list gives 0 as well, so the result
    // is not proof that such a tier exists.
    EXPECT_EQ(CollectionsMeterPopup::GetCurrentClaimableIndex({{.Claimed = true}, {}, {}}), 1);
    EXPECT_EQ(CollectionsMeterPopup::GetCurrentClaimableIndex({{.Claimed = true}}), 0) << "all claimed";
    EXPECT_EQ(CollectionsMeterPopup::GetCurrentClaimableIndex({}), 0);
}

// Gives the meter tests direct access to the claimed states, so that a test can set up a meter
// without earning points or claiming prizes through the game.
class CollectionsMeterPopupTest : public EconomyFixture {
protected:
    // Hands out the live model by reference, so a change made here is what a popup opened
    // afterwards works with. The pointer is dereferenced unchecked: call it from a test body, once
    // the fixture has set the managers up.
    static CollectionModel& Model() { return *AppManagers::Collections().Model(); }
};

TEST_F(CollectionsMeterPopupTest, EveryBarOfAFullyClaimedMeterIsFiniteAndTheClaimedTiersAreFull) {
    // Replaces whatever states the model held with six claimed ones, one for each tier widget
    // expected below.
    Model().MeterLevelClaimed.assign(6, {.Claimed = true, .IsAvailable = true});
    // The top tier asks for 1000 points, so 1200 leaves 200 beyond it. That surplus, with no
    // further tier to measure it against, is the case the upper half of the top bar has to
    // survive.
    AppManagers::Collections().SetCollectionPoints(1200);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup);
    RunSeconds(2);
    const Ref<CollectionsMeterPopup> popup = World::FindFirst<CollectionsMeterPopup>();
    ASSERT_TRUE(popup);
    // This has to stop the test rather than just report, because front() is called on the list
    // further down and an empty vector has no front.
    ASSERT_EQ(popup->TierWidgets().size(), 6u);
    for (const Ref<CollectionMeterTierWidget>& tier : popup->TierWidgets()) {
        EXPECT_FLOAT_EQ(tier->LowerProgress(), 1.0f) << "tier " << tier->Index();
        // Only the range is checked here, since the share of an upper half depends on the distance
        // to the next tier. A value that is not a number fails both comparisons and so fails the
        // test too.
        EXPECT_TRUE(tier->UpperProgress() >= 0 && tier->UpperProgress() <= 1) << "tier " << tier->Index();
    }
    // The top tier has no next one: its upper half would divide 200 by nothing.
    EXPECT_EQ(popup->TierWidgets().front()->Index(), 5);
    // The widgets run from the top tier down, so the front one is tier 5. A gain of 200 with no
    // span counts as full, the same answer BarShare gives for 12 of 0.
    EXPECT_FLOAT_EQ(popup->TierWidgets().front()->UpperProgress(), 1.0f);
}

// The requirement goes into the sentence as the number itself, as the amounts of the reward lists do.
TEST_F(CollectionsMeterPopupTest, ATiersTooltipNamesItsRequirementInPlainDigits) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup);
    RunSeconds(2);
    const Ref<CollectionsMeterPopup> popup = World::FindFirst<CollectionsMeterPopup>();
    ASSERT_TRUE(popup);
    ASSERT_FALSE(popup->TierWidgets().empty());
    // The front widget is the top tier, whose requirement is 1000. Four digits are enough to show
    // a thousands separator or the short form "1k" if either slipped into the sentence.
    EXPECT_EQ(popup->TierWidgets().front()->GetTooltipText(), "Reach 1000 points to win this prize.");
    // Beside the bar it stands shortened.
    const Ref<SceneObject> label = popup->TierWidgets().front()->GetObject().Find("track/score/label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<TextLabel>()->Text(), "1k");
}

// A tier asked for by whoever opens the popup wins over the first one left to claim.
TEST_F(CollectionsMeterPopupTest, TheListOpensAtTheTierAskedForElseAtTheFirstUnclaimed) {
    // Six unclaimed tiers make tier 0 the first one to claim. A request for tier 5 then leads to
    // the opposite end of the list, so the two openings cannot be mistaken for each other.
    Model().MeterLevelClaimed = {{}, {}, {}, {}, {}, {}};
    // Opens the popup with the given state, reads where its list stands and closes it again.
    // Position 0 is the end with the first tier, 1 the end with the top tier.
    const auto openAt = [&](Shared<CollectionStateInfo> info) {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup, std::move(info));
        RunSeconds(2);
        const Ref<CollectionsMeterPopup> popup = World::FindFirst<CollectionsMeterPopup>();
        EXPECT_TRUE(popup);
        // A fatal assertion returns without a value and so cannot be used in a lambda that returns
        // a float. The -1 lies outside 0..1, so the caller's comparison fails as well instead of
        // passing by chance.
        if (!popup) return -1.0f;
        const float position = popup->GetObject()
                                   .FindDescendant("tiers")
                                   ->Find("list")
                                   ->GetComponent<ScrollListSnapping>()
                                   ->GetNormalizedPos();
        // The popup is closed and given time to go before the next opening; otherwise the next
        // search could come upon the earlier popup and read its position.
        NavigationManager::Instance().GoBack();
        RunSeconds(2);
        return position;
    };
    EXPECT_NEAR(openAt(nullptr), 0.0f, 0.01f) << "the first tier is the one to claim";
    auto top = MakeShared<CollectionStateInfo>();
    // Tier 5 is the last of six, so its position is held at 1: by the figures of the scroll test,
    // (5 - 2) / (6 - 5) = 3, cut to 1.
    top->TierIndex = 5;
    EXPECT_NEAR(openAt(top), 1.0f, 0.01f);
}

// The meter in little keeps one place per reward count: a tier of three shows its first reward in the third, with
// "+2" for the others, and taps reach the owner only until it clears the widget.
TEST_F(CollectionsMeterPopupTest, AStackedTierShowsItsFirstRewardInThePlaceOfItsCountAndCountsTheRest) {
    // The widget is built straight from its template, without the popup around it, so the test
    // owns the object and destroys it at the end.
    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("collection_stacked_rewards")->Root());
    const Ref<StackableRewardsWidget> widget = object->GetComponent<StackableRewardsWidget>();
    ASSERT_TRUE(widget);
    auto tier = MakeShared<RewardTier>();
    // The first reward has an id of its own while the other two share one, so finding "Keys" in
    // the widget proves that the first entry was taken and not a later one.
    for (const char* id : {"Keys", "Coins", "Coins"}) {
        auto entry = MakeShared<RewardWithFallback>();
        entry->Reward = RewardItemData::Create(RewardType::Currency, id, 10);
        tier->Rewards.push_back(entry);
    }
    int taps = 0;
    // The callback holds a reference to the local counter, so it must not outlive this test.
    // Clearing the widget below drops it while the counter still exists.
    widget->SetData(tier, nullptr, true, [&taps] { ++taps; });
    RunFrames(1);
    for (const char* place : {"one", "two"})
        EXPECT_FALSE(object->Find(place)->IsActiveSelf()) << place;
    ASSERT_TRUE(object->Find("three")->IsActiveSelf());
    EXPECT_TRUE(object->Find("three/more")->IsActiveSelf());
    // Three rewards less the one shown leave two to count.
    EXPECT_EQ(object->Find("three/more")->GetComponent<TextLabel>()->Text(), "+2");
    const Shared<RewardItemData>& shown =
        object->Find("three/widget")->GetComponent<ModularRewardWidget>()->RewardItemData();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ID, "Keys");
    EXPECT_TRUE(object->Find("three/glow")->IsActiveSelf());
    EXPECT_TRUE(object->Find("claimRoot")->IsActiveSelf());

    // Two buttons lead to the same callback: the claim button and the one on the widget itself.
    // The test taps each once, so both ways are covered.
    const Ref<SimpleButton> claim = object->Find("claimRoot/claimButton")->GetComponent<SimpleButton>();
    const Ref<SimpleButton> whole = object->GetComponent<SimpleButton>();
    claim->OnClick();
    EXPECT_EQ(taps, 1);
    // The widget is filled again without being cleared first. If filling merely added a listener,
    // the tap on the whole widget would run two callbacks and the counter would go from 1 to 3
    // instead of 2.
    widget->SetData(tier, nullptr, true, [&taps] { ++taps; });
    whole->OnClick();
    EXPECT_EQ(taps, 2) << "filled twice, a tap still counts once";
    widget->Clear();
    EXPECT_TRUE(claim->OnClick.IsEmpty() && whole->OnClick.IsEmpty()) << "a cleared widget leaves no listener";
    // The click is raised even though no listener is left, which shows that a late tap is harmless
    // and that the count stays at 2.
    claim->OnClick();
    EXPECT_EQ(taps, 2) << "a cleared widget calls nobody";
    object->Destroy();
}

TEST_F(CollectionsMeterPopupTest, TheReminderOfASpecialTierShowsThatTiersOwnPrize) {
    // The special tier (index 3, a super mystery box) has a state entry and is not claimed yet.
    Model().MeterLevelClaimed = {{.Claimed = true, .IsAvailable = true}, {}, {}, {}};
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup);
    RunSeconds(2);
    const Ref<CollectionsMeterPopup> popup = World::FindFirst<CollectionsMeterPopup>();
    ASSERT_TRUE(popup);
    Ref<CollectionMeterTierWidget> special;
    // The widget is picked by its own tier index and not by its place in the list, because the
    // list runs from the top tier down.
    for (const Ref<CollectionMeterTierWidget>& tier : popup->TierWidgets()) {
        if (tier->Index() == 3) special = tier;
    }
    ASSERT_TRUE(special);
    const Shared<RewardTier> tier = AppManagers::Collections().Data()->GetMeterTier(3);
    // The rows below it are in view, and it scrolls out over the top.
    for (int index : {0, 1, 2, 3}) {
        popup->TierWidgets()[4 - index]->OnInViewPortUpdate.Invoke(
            index, AppManagers::Collections().Data()->GetMeterTier(index), true);
    }
    // Scrolling is imitated by raising the view port event by hand. The loop above has already
    // reported tier 3 as in view, so this false is a change from visible to hidden, and the popup
    // answers it by making tier 3 its reminder.
    special->OnInViewPortUpdate.Invoke(3, tier, false);
    EXPECT_EQ(popup->ReminderIndex(), 3);
    const Shared<RewardItemData>& shown = popup->Reminder()->RewardWidget()->RewardItemData();
    // The reward has to be there before its id can be read through the pointer, hence a check that
    // ends the test.
    ASSERT_TRUE(shown) << "a tier with a state entry still shows its reward";
    EXPECT_EQ(shown->ID, "super_mystery_box");
}

}  // namespace
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur {
namespace {

// Adds nothing to EconomyFixture; TEST_F names the suite after its fixture class, so the locked
// tests need one of their own.
class CollectionsLockedTest : public EconomyFixture {};

TEST_F(CollectionsLockedTest, WithoutTheMultiplierThePopupSaysWhatUnlocksThemAndReachingItClosesIt) {
    // This is the live data of the manager, not a copy, so changing the requirement here changes
    // what HasAccess answers from then on.
    CollectionCommonData& common = *AppManagers::Collections().Data()->Common;
    common.AccessRequirement = Read<RequirementsCollection>(
        R"({ "Operator": "And", "Data": [{ "Type": "BaseMultiplier", "Operation": "GreaterEqual", "Value": "4" }] })");
    // The whole test depends on the fixture's starting multiplier being below 4. If it were not,
    // nothing would be locked and the later checks would mean nothing.
    ASSERT_FALSE(AppManagers::Collections().HasAccess());
    // The shortcut opens the collections' tab all the same; the tab's own overlay says that they are locked.
    GameShortcut::Open(ShortcutLocation::Collections);
    RunSeconds(2);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), ViewConfigIds::UICollectionsMainView);
    // The main view being current is not enough: the popup must not have been created behind it
    // either.
    EXPECT_FALSE(World::FindFirst<CollectionsLockedPopupSlice>());

    NavigationManager::Instance().QueueNavigation(CollectionsLockedPopupSlice::ViewId);
    RunSeconds(2);
    const Ref<CollectionsLockedPopupSlice> popup = World::FindFirst<CollectionsLockedPopupSlice>();
    ASSERT_TRUE(popup);
    // The requirement is authored as the text "4" inside a list of conditions; the popup has to
    // dig it out and give it back as a number.
    EXPECT_EQ(popup->GetRequiredMultiplier(), 4);

    // A rise that still falls short leaves it open; one that reaches the requirement closes it.
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Invoke(ScoreMultiplierType::PermanentMissionSetMultiplier,
                                                                     2, Listener<>());
    // The announced multiplier was 2, below the required 4, so the popup has to be still the
    // current view after a second in which it could have closed.
    RunSeconds(1);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), CollectionsLockedPopupSlice::ViewId);
    // The event is only raised by hand and does not itself raise the player's multiplier. The
    // requirement is therefore taken away first, so that access is already there when the popup
    // hears of the 4.
    common.AccessRequirement = nullptr;
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Invoke(ScoreMultiplierType::PermanentMissionSetMultiplier,
                                                                     4, Listener<>());
    RunSeconds(1);
    EXPECT_NE(NavigationManager::Instance().CurrentViewId(), CollectionsLockedPopupSlice::ViewId);
}

TEST_F(CollectionsLockedTest, TheLockedTabChosenSaysWhatUnlocksThemOnceAVisitAndTheRecountThatBringsAccessClosesIt) {
    CollectionCommonData& common = *AppManagers::Collections().Data()->Common;
    // Kept so that the last line can put it back, since the test takes the requirement away from
    // the manager's live data.
    const Shared<RequirementsCollection> authored = common.AccessRequirement;
    ASSERT_FALSE(AppManagers::Collections().HasAccess());
    // A view opened straight onto the tab shows its overlay alone.
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMainView,
                                                  MakeShared<TabbedSliceStateInfo>(3));
    RunSeconds(2);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), ViewConfigIds::UICollectionsMainView);

    // Choosing the tab on the open screen brings the popup; closed, it does not come back while the tab stays.
    const Ref<CollectionsOverview> tab = World::FindFirst<CollectionsOverview>();
    ASSERT_TRUE(tab);
    // Switching the tab's object off and on stands for leaving the tab and choosing it again. The
    // popup comes by way of the navigation queue, so time has to pass before the current view can
    // be checked.
    const auto chooseTab = [&] {
        tab->GetObject().SetActive(false);
        tab->GetObject().SetActive(true);
        RunSeconds(2);
    };
    chooseTab();
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), CollectionsLockedPopupSlice::ViewId);
    // Only the popup is closed by this; the tab's object stays active, so no new visit begins and
    // the main view must still be current two seconds later.
    NavigationManager::QueueGoBack();
    RunSeconds(2);
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), ViewConfigIds::UICollectionsMainView);

    // Leaving the tab and coming back is another visit. Access that only a recount announces closes the popup.
    chooseTab();
    EXPECT_EQ(NavigationManager::Instance().CurrentViewId(), CollectionsLockedPopupSlice::ViewId);
    // Access has to be granted before the event is raised. The update event carries no value,
    // unlike the one for an increase, so the popup can learn of the change only by asking for the
    // access again.
    common.AccessRequirement = nullptr;
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Invoke();
    RunSeconds(1);
    EXPECT_FALSE(World::FindFirst<CollectionsLockedPopupSlice>());
    common.AccessRequirement = authored;
}

}  // namespace
}  // namespace Brantel::Vovezur

namespace Brantel::Vovezur {
namespace {

// Needs nothing beyond EconomyFixture. Its tests grant themselves access by adding a multiplier to
// the profile before they open the tab.
class CollectionsOverviewTest : public EconomyFixture {};

TEST_F(CollectionsOverviewTest, TheInspectPanelGrowsItsRootFromTheClosedSizeAndRisesWholeWithIt) {
    Profile().Upgrades->SetPermanentModifier(
        {"first_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    // The recount has to follow the new modifier, so that the added 1 is in the multiplier by the
    // time access is asked for and the tab opens.
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    ASSERT_TRUE(AppManagers::Collections().HasAccess());
    GameShortcut::Open(ShortcutLocation::Collections);
    RunSeconds(2);
    const Ref<CollectionsOverview> overview = World::FindFirst<CollectionsOverview>();
    ASSERT_TRUE(overview);
    RectTransform* root = RectTransform::Of(*overview->GetObject().Find("inspect"));
    RectTransform* panel = RectTransform::Of(*overview->GetObject().Find("inspect/panel"));
    ASSERT_TRUE(root && panel);
    EXPECT_EQ(root->SizeDelta().y, CollectionsOverview::InspectPanelInitialY) << "closed before any inspection";
    EXPECT_FALSE(root->GetObject().IsActiveSelf());

    // The collection is chosen through the state a caller would pass along, which opens the
    // inspect panel without a tap on a widget.
    CollectionStateInfo select;
    select.CollectionId = "crew_classics";
    overview->AutoSelect(select);
    RunSeconds(1);
    ASSERT_TRUE(overview->IsInspecting());
    // These measurements of the open panel are what the closing is compared with: the root's
    // bottom in the space of the tab, and the gap between the tops of panel and root in the root's
    // own space. The animation changes the root's size, so they must be taken before the back
    // button is handled.
    const Vector2 open = root->SizeDelta();
    const float openHeight = panel->Height();
    const float rootBottom = root->RectIn(overview->GetObject().GetTransform()).Min().y;
    const float topGap = root->LocalRect().Max().y - panel->RectIn(*root).Max().y;
    EXPECT_EQ(open, Vector2(0, 0)) << "the root fills the tab once open";

    // Halfway out, the root is shorter, its bottom has stayed, and the panel under its top keeps its height.
    ASSERT_TRUE(overview->TryCustomBackButtonHandling());
    RunFrames(2);
    // The open root has a size delta of 0, so this asks for less than -100: clearly on its way.
    // Together with the positive height below, it makes sure the two frames landed within the
    // movement and not at either end, where the next three checks would prove little.
    ASSERT_LT(root->SizeDelta().y, open.y - 100);
    ASSERT_GT(root->Height(), 0);
    // With the bottom fixed, all the lost height comes off the top. An unchanged panel height and
    // top gap then mean that the panel travels down with the top edge as one piece and is not
    // squeezed.
    EXPECT_NEAR(root->RectIn(overview->GetObject().GetTransform()).Min().y, rootBottom, 0.01f);
    EXPECT_NEAR(panel->Height(), openHeight, 0.01f);
    EXPECT_NEAR(root->LocalRect().Max().y - panel->RectIn(*root).Max().y, topGap, 0.01f);
    RunSeconds(1);
    // Only the height returns to the closed size; the width part keeps its open value. The object
    // is switched off as well, the same state as before the first inspection.
    EXPECT_EQ(root->SizeDelta(), Vector2(open.x, CollectionsOverview::InspectPanelInitialY));
    EXPECT_FALSE(root->GetObject().IsActiveSelf());
    EXPECT_FALSE(overview->IsInspecting());
}

TEST_F(CollectionsOverviewTest, TheInspectedPicturesFrameComesBackForACollectionWithAPicture) {
    Profile().Upgrades->SetPermanentModifier(
        {"first_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    GameShortcut::Open(ShortcutLocation::Collections);
    RunSeconds(2);
    const Ref<CollectionsOverview> overview = World::FindFirst<CollectionsOverview>();
    ASSERT_TRUE(overview);
    CollectionStateInfo select;
    select.CollectionId = "crew_classics";
    overview->AutoSelect(select);
    RunSeconds(1);
    const Ref<FloatingPanel> panel = World::FindFirst<FloatingPanel>();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> frame = panel->GetObject().Find("header/pictureFrame");
    ASSERT_TRUE(frame);
    // The order of the two calls is the point: the frame has to be hidden first, or its being
    // visible after the second call would not show that it came back.
    panel->UpdateDisplay("Without", "0/4", "");
    EXPECT_FALSE(frame->IsActiveSelf());
    panel->UpdateDisplay("With", "1/4", "icon_lock");
    EXPECT_TRUE(frame->IsActiveSelf());
}

// A recount of the multipliers redraws the crew but keeps its item widgets, in their order, though the priority
// order may have changed since.
TEST_F(CollectionsOverviewTest, TheSeasonCrewKeepsItsItemWidgetsThroughAMultiplierRecount) {
    Profile().Upgrades->SetPermanentModifier(
        {"first_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    const Shared<CollectionInstanceData> seasonal = AppManagers::Collections().GetSeasonalCrewActive();
    ASSERT_TRUE(seasonal) << "the authored data has a season crew now";
    GameShortcut::Open(ShortcutLocation::Collections);
    RunSeconds(2);
    const Ref<CollectionSeasonCrewWidget> crew = World::FindFirst<CollectionSeasonCrewWidget>();
    ASSERT_TRUE(crew);
    ASSERT_TRUE(crew->GetObject().IsActiveSelf());
    // A copy and not a reference, so that the comparison after the recount is against the widgets
    // of this moment and not a list against itself.
    const std::vector<Ref<CollectionItemWidget>> before = crew->ItemWidgets();
    ASSERT_EQ(before.size(), seasonal->Items.size());

    // The second modifier has an id of its own, so the recount has something new to add and the
    // crew has a reason to be redrawn.
    Profile().Upgrades->SetPermanentModifier(
        {"second_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    RunFrames(2);
    // Vectors compare element by element, so the same widgets in another order would fail here
    // too. The loop below adds that the references still lead to something.
    EXPECT_EQ(crew->ItemWidgets(), before);
    for (const Ref<CollectionItemWidget>& widget : before)
        EXPECT_TRUE(widget);
}

// A claimed item of a collection opens the item's popup, which lists at once the collections of that skin, as its
// collections button would; the popup opened from elsewhere waits for the button.
TEST_F(CollectionsOverviewTest, AnItemOpenedFromItsCollectionSaysAtOnceWhichCollectionsItBelongsTo) {
    Profile().Upgrades->SetPermanentModifier(
        {"first_missions", ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    const Shared<CollectionInstanceData> classics = AppManagers::Collections().Model()->GetById("crew_classics");
    ASSERT_TRUE(classics);
    // Claiming comes before the tab is opened, so the widget is built for an item that is already
    // claimed and a click on it opens the item's popup.
    ASSERT_TRUE(AppManagers::Collections().TryClaimCollectionItem("crew_classics", *classics->Items[0]));
    GameShortcut::Open(ShortcutLocation::Collections);
    RunSeconds(2);
    const Ref<CollectionsOverview> overview = World::FindFirst<CollectionsOverview>();
    ASSERT_TRUE(overview);
    CollectionStateInfo select;
    select.CollectionId = "crew_classics";
    overview->AutoSelect(select);
    RunSeconds(1);
    Ref<CollectionItemWidget> tavrin;
    for (const Ref<CollectionItemWidget>& widget : World::FindAll<CollectionItemWidget>()) {
        // The search covers the item widgets of the whole world, so the right one is found by the
        // item it holds, compared with the same entry that was claimed above.
        if (widget->Item() == classics->Items[0]) tavrin = widget;
    }
    ASSERT_TRUE(tavrin);
    // Gives one number for each list of collections found in the world. No list at all is an empty
    // vector, which differs from a list without entries, a vector holding 0.
    const auto shownLists = [] {
        std::vector<int> entries;
        for (const Ref<CollectionTooltip>& list : World::FindAll<CollectionTooltip>())
            entries.push_back(list->EntryCount());
        return entries;
    };
    EXPECT_EQ(shownLists(), std::vector<int>{});

    tavrin->HandleButtonClicked();
    RunSeconds(1.5);
    ASSERT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiNonConsumableInspectPopupView));
    EXPECT_EQ(shownLists(), std::vector<int>{1}) << "Crew Classics, the one collection of Tavrin's work clothes";
    // The list is the button's own: a press puts it away.
    const Ref<SkinnableItemDetailsWidget> details = World::FindFirst<CharacterDetailsWidget>();
    ASSERT_TRUE(details);
    // The list that opened by itself must count as opened by this button. Otherwise the first
    // press would open another or leave it standing, and the check below would still find it.
    details->GetObject().Find("collectionButton")->GetComponent<SimpleButton>()->OnClick();
    RunSeconds(0.5);
    EXPECT_EQ(shownLists(), std::vector<int>{});

    NavigationManager::Instance().GoBack();
    RunSeconds(1.5);
    // The same popup for the same character, but opened with a plain state that says nothing of a
    // collection. The earlier popup is closed first, so no list can be left over from it.
    auto plain = MakeShared<SkinnableItemPurchasePopupStateInfo>();
    plain->Item = AppManagers::Characters().GetCharacter("tavrin");
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiNonConsumableInspectPopupView, plain);
    RunSeconds(1.5);
    ASSERT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiNonConsumableInspectPopupView));
    EXPECT_EQ(shownLists(), std::vector<int>{});
}

}  // namespace
}  // namespace Brantel::Vovezur
