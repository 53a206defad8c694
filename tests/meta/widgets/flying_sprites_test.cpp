/*
 * Flies reward icons from a start point to a listener and checks that the counters follow. A grant
 * changes the wallet at once while its counter stays locked on the old amount; the controller then
 * hands an operation to a listener, and landing icons raise the counter's target until it shows
 * the full balance. The controller and the top bar belong to the booted game's interface, so a
 * test that calls Initialize swaps the setups that the game had loaded. The later tests cover the
 * plus-amount panels, which the controller keeps and uses again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/slice_manager.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

// Each step pairs a least amount with a number of icons, in rising order. With steps at 5, 10 and
// 100, an amount of 4 is below them all and gives 0, 9 still belongs to the step at 5 and gives 2,
// and 5000 stays at the last step's 9. A setup without steps gives 0 rather than failing.
TEST(FlyingSpriteSetupTest, TakesTheLastStepAtOrBelowTheAmount) {
    const FlyingSpriteSetup setup{CurrencyType::Coins, {{5, 2}, {10, 4}, {100, 9}}, nullptr};
    const std::vector<std::pair<int, int>> cases{{0, 0}, {4, 0}, {5, 2}, {9, 2}, {10, 4}, {99, 4}, {100, 9}, {5000, 9}};
    for (const auto& [amount, sprites] : cases) {
        EXPECT_EQ(setup.SpritesForAmount(amount), sprites) << amount;
    }
    EXPECT_EQ(FlyingSpriteSetup{}.SpritesForAmount(100), 0);
}

/// The booted game on its main menu, whose top bar counts coins and keys in.
class FlyingSpritesTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Kept before a test can call Initialize, because the new table may have no setup for
        // coins to take the sprite from.
        _sprite = Controller().GetSetup(CurrencyType::Coins)->FlyingSprite;
    }

    Ref<FlyingSprite> BarListenerSprite() const { return _sprite; }
    static FlyingSpriteController& Controller() { return *UIManager::Instance()->FlyingSprite(); }
    static Ref<TopMenuBar> Bar() { return UIManager::Instance()->TopBar().As<TopMenuBar>(); }

    // The search covers active counters only, so a counter hidden by the bar gives nullptr.
    // Callers that dereference the result need the bar to be showing that currency.
    static Ref<CurrencyCounter> Counter(CurrencyType type) {
        for (const Ref<CurrencyCounter>& counter : World::FindAll<CurrencyCounter>()) {
            if (counter->Type() == type) return counter;
        }
        return nullptr;
    }

    // Found by way of the coin counter, though the same listener also takes the flights of keys.
    // It therefore needs the coin counter to be visible.
    static Ref<FlyingSpriteListener> BarListener() {
        return Counter(CurrencyType::Coins)->GetObject().GetComponentInParent<FlyingSpriteListener>();
    }

    /// Ends when the last icon has landed and the counter has counted it in.
    void RunFlights() {
        ASSERT_TRUE(RunUntil([] { return Controller().OperationCount() == 0; }));
        // The operation count reaches 0 before the number on the counter has finished rolling, so
        // the last stretch gets its own second.
        RunSeconds(1);
    }

    Ref<Transform> Start() { return &Bar()->GetTransform(); }

    /// Owns the test's own listeners.
    Ref<SceneObject> _owner = SceneObject::Create("owner");

private:
    Ref<FlyingSprite> _sprite;
};

TEST_F(FlyingSpritesTest, AGrantFlownToTheBarCountsUpFromTheOldBalance) {
    ASSERT_TRUE(Bar() && Bar()->GetObject().IsActiveInHierarchy());
    const Ref<CurrencyCounter> coins = Counter(CurrencyType::Coins);
    const int before = Coins();
    ASSERT_EQ(coins->ShownAmount(), before);

    const DerivedRewardResponse response = Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::FromCurrency(CurrencyType::Coins, 100), DetailedRewardOrigin(RewardOrigin::Mission));
    EXPECT_EQ(Coins(), before + 100);
    // The wallet already holds the 100 coins, but the grant has locked the counter so that the
    // icons can bring them in. Without the lock the number would jump before anything had flown.
    EXPECT_TRUE(coins->IsLocked());
    EXPECT_EQ(coins->ShownAmount(), before);

    EXPECT_TRUE(response.TryShowAsFlying(Start()));
    EXPECT_EQ(Controller().OperationCount(), 1);
    RunFrames(30);
    // Half way through, the number must still be short of the balance, which shows that it climbs
    // with the landings.
    EXPECT_LT(coins->ShownAmount(), before + 100);
    RunFlights();
    EXPECT_EQ(coins->ShownAmount(), before + 100);
    EXPECT_FALSE(coins->IsLocked());
}

TEST_F(FlyingSpritesTest, EachLandingAddsItsShareAndTheLastTheRest) {
    struct Case {
        int amount, sprites, perLanding, leftover;
    };
    // The share is the amount divided by the icons, rounded down but at least 1, and the leftover
    // is what the shares miss. 7 in 3 icons gives 2 each with 1 over; 3 in 5 icons gives 1 each,
    // which is 5 in all and so a leftover of -2.
    for (const Case& c : {Case{100, 10, 10, 0}, Case{3, 5, 1, -2}, Case{7, 3, 2, 1}}) {
        SCOPED_TRACE(c.amount);
        Controller().Initialize({{CurrencyType::Keys, {{1, c.sprites}}, BarListenerSprite()}});
        // The lock has to come before the wallet changes, or the counter would follow the wallet
        // and the landings would have nothing left to add.
        Controller().SetCurrencyTextLock(CurrencyType::Keys, true);
        const int before = Keys();
        Wallet().AddCurrency(CurrencyType::Keys, c.amount, RewardOrigin::Mission);
        const Ref<CurrencyCounter> keys = Counter(CurrencyType::Keys);

        std::vector<int> targets;
        // The operation exists only once the flight is triggered, so its own events are subscribed
        // to from inside this handler. The inner handler then notes the counter's target at each
        // landing.
        BarListener()->OnOperationAdded.Add(&*_owner, [&](FlyingSpriteOperation& operation) {
            EXPECT_EQ(operation.AmountPerSpawn(), c.perLanding);
            EXPECT_EQ(operation.LeftoverAmount(), c.leftover);
            operation.OnSpriteDespawned.Add(&*_owner,
                                            [&](FlyingSpriteOperation&) { targets.push_back(keys->TargetAmount()); });
        });
        Controller().TriggerFlyingSprite(CurrencyType::Keys, c.amount, Start());
        RunFlights();
        // The handler refers to variables of this pass of the loop, while the listener lives on.
        // Left in place, it would run in the next pass with references to variables that are gone.
        BarListener()->OnOperationAdded.RemoveAll(&*_owner);

        ASSERT_EQ(std::ssize(targets), c.sprites);
        // Never past the wallet, so three keys in five icons stop at the balance.
        EXPECT_EQ(targets.front(), std::min(before + c.perLanding, before + c.amount));
        // For 3 keys in 5 icons this is min(before + 5, before + 3), the balance itself. For 7 in
        // 3 icons it is before + 6, and the missing 1 arrives when the flight completes, which the
        // next check sees.
        EXPECT_EQ(targets.back(), std::min(before + c.perLanding * c.sprites, before + c.amount));
        EXPECT_EQ(keys->ShownAmount(), before + c.amount);
        EXPECT_FALSE(keys->IsLocked());
    }
}

// Flights are timed by the screen's diagonal as the overlay's camera sees it, which is the diagonal of the layer that
// the icons fly in.
TEST_F(FlyingSpritesTest, TheScreenIsMeasuredByTheOverlaysCamera) {
    const Ref<SceneObject> overlay = Controller().GetObject().FindDescendant("camera");
    ASSERT_TRUE(overlay && overlay->GetComponent<Camera>());
    const RectTransform* layer = RectTransform::Of(*Controller().GetObject().FindDescendant("flyingSprites"));
    ASSERT_TRUE(layer);
    // Corners 0 and 2 lie opposite each other, so the distance between them is the diagonal.
    const auto corners = layer->WorldCorners();
    const float diagonal = glm::length(corners[2] - corners[0]);
    EXPECT_NEAR(FlyingSpriteController::GetScreenDiagonalSize(*overlay->GetComponent<Camera>()), diagonal,
                diagonal * 0.01f);
}

TEST_F(FlyingSpritesTest, WhatCannotFlyIsDroppedWithoutACompletion) {
    Controller().Initialize({{CurrencyType::Keys, {{10, 3}}, BarListenerSprite()}});
    int completions = 0;
    BarListener()->OnOperationCompleted.Add(&*_owner, [&](FlyingSpriteOperation&) { ++completions; });

    // Below the first step: no icon, so the flight ends in the next frame without completing.
    Controller().TriggerFlyingSprite(CurrencyType::Keys, 2, Start());
    EXPECT_EQ(Controller().OperationCount(), 1);
    RunFrames();
    EXPECT_EQ(Controller().OperationCount(), 0);
    // No setup for coins now, no listener for tickets, and an id outside the table.
    Controller().TriggerFlyingSprite(CurrencyType::Coins, 100, Start());
    Controller().TriggerFlyingSprite(CurrencyType::Tickets, 100, Start());
    // This overload takes a reward item, and "GoldenKeys" names no currency that could be looked
    // up.
    Controller().TriggerFlyingSprite(*RewardItemData::Create(RewardType::Currency, "GoldenKeys", 5), Start());
    EXPECT_EQ(Controller().OperationCount(), 0);
    // Gives a late completion the time to show itself before the count is checked.
    RunFrames(5);
    EXPECT_EQ(completions, 0);
    // The handler refers to the local completions, so it must go before the test returns.
    BarListener()->OnOperationCompleted.RemoveAll(&*_owner);
}

TEST_F(FlyingSpritesTest, TheFirstActiveListenerTakesTheFlightAndLeavingMidFlightTakesTheIconsBack) {
    // Nothing on the main menu takes tickets, so these two listeners are the only ones.
    Controller().Initialize({{CurrencyType::Tickets, {{1, 4}}, BarListenerSprite()}});
    const Ref<SceneObject> root = SpawnJson(R"({ "components": { "Canvas": {} }, "children": {
        "first": { "size": 50, "at": [-200, 0], "children": { "dest": { "size": 10 } },
                   "components": { "FlyingSpriteListener": { "destinations": [{ "type": "Tickets", "root": "dest" }] } } },
        "second": { "size": 50, "at": [200, 0], "children": { "dest": { "size": 10 } },
                    "components": { "FlyingSpriteListener": { "destinations": [{ "type": "Tickets", "root": "dest" }] } } }
        } })");
    RunFrames();
    const auto listener = [&](std::string_view name) {
        return root->FindDescendant(name)->GetComponent<FlyingSpriteListener>();
    };
    // An inactive listener is passed over for new flights but stays registered, which the end of
    // this test depends on.
    root->FindDescendant("first")->SetActive(false);

    std::vector<std::string> added;
    int despawned = 0;
    int completed = 0;
    for (const char* name : {"first", "second"}) {
        // name is captured by value because the loop variable changes, while added and the two
        // counts must be shared by both handlers.
        listener(name)->OnOperationAdded.Add(&*_owner, [&, name](FlyingSpriteOperation& operation) {
            added.emplace_back(name);
            EXPECT_EQ(operation.NumSpawns, 4);
            operation.OnSpriteDespawned.Add(&*_owner, [&](FlyingSpriteOperation&) { ++despawned; });
            operation.OnOperationCompleted.Add(&*_owner, [&](FlyingSpriteOperation&) { ++completed; });
        });
    }
    // 40 is at or above the single step of 1, so the flight has 4 icons, the number that NumSpawns
    // is checked against.
    Controller().TriggerFlyingSprite(CurrencyType::Tickets, 40, Start());
    EXPECT_EQ(added, std::vector<std::string>{"second"}) << "the inactive listener is passed over";
    RunFrames(5);
    ASSERT_EQ(Controller().OperationCount(), 1);
    // Nothing may have landed yet. The 4 despawns counted further down can then only come from the
    // icons being taken back.
    EXPECT_EQ(despawned, 0);

    // The inactive listener still wants tickets, so the flight goes on without the other one.
    Controller().UnregisterListener(listener("second"));
    EXPECT_EQ(Controller().OperationCount(), 1);
    // With nobody left who wants them, the icons go back at once and the flight never completes.
    Controller().UnregisterListener(listener("first"));
    EXPECT_EQ(Controller().OperationCount(), 0);
    // OnSpriteDespawned also fires for an icon that is taken back in flight, so it does not by
    // itself mean that something was delivered. OnOperationCompleted is the event that tells the
    // two apart.
    EXPECT_EQ(despawned, 4);
    RunSeconds(3);
    EXPECT_EQ(completed, 0);
}

TEST_F(FlyingSpritesTest, ACounterLockedFromTheStartOpensOnTheWalletAndHoldsBackItsChanges) {
    const Ref<SceneObject> root = SpawnJson(R"({ "components": { "Canvas": {} }, "children": {
        "counter": { "extends": "kit/counter",
                     "components": { "CurrencyCounter": { "currencyType": "Keys", "valueText": "label",
                                                          "defaultLockedState": true } } } } })");
    RunFrames();
    const Ref<CurrencyCounter> counter = root->FindDescendant("counter")->GetComponent<CurrencyCounter>();
    const int keys = Keys();
    EXPECT_TRUE(counter->IsLocked());
    // The lock holds back changes, not the first reading, so the counter opens on the current
    // balance instead of 0.
    EXPECT_EQ(counter->ShownAmount(), keys);

    Wallet().AddCurrency(CurrencyType::Keys, 3, RewardOrigin::Mission);
    RunFrames();
    EXPECT_EQ(counter->ShownAmount(), keys);
    counter->SetLockedState(false);
    // No frame runs between the unlocking and this check: the number moves to the balance at once,
    // without counting up.
    EXPECT_EQ(counter->ShownAmount(), keys + 3);
}

TEST_F(FlyingSpritesTest, TheBarShowsTheGroupsOfItsElements) {
    // The elements are bit flags, so the sum is 10, a set of two groups.
    const auto elements = static_cast<TopBarElementsVisibility>(2 + 8);
    Bar()->Refresh(elements);
    EXPECT_TRUE(Counter(CurrencyType::Coins)->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(TopMenuBar::IsVisible(elements, TopBarElementsVisibility::ShowMultiplier));
    EXPECT_FALSE(TopMenuBar::IsVisible(elements, TopBarElementsVisibility::ShowSettings));
    // Every bit asked for must be present. 1 + 2 shares the 2 with the set but not the 1, so it
    // does not count as visible.
    EXPECT_FALSE(TopMenuBar::IsVisible(elements, static_cast<TopBarElementsVisibility>(1 + 2)));
    Bar()->Refresh(TopBarElementsVisibility::ShowSettings);
    EXPECT_FALSE(Counter(CurrencyType::Coins)) << "a hidden counter is not found among the active ones";
    EXPECT_EQ(Bar()->SetRenderingDepth(5), 1);
}

TEST_F(FlyingSpritesTest, PlusAmountsRiseInRowsOnPanelsThatAreReused) {
    // Makes count rewards with amounts 10, 11, 12 and so on, so that a counter's text tells which
    // reward it shows.
    const auto rewards = [](int count) {
        std::vector<FlyingRewardViewData> list;
        for (int i = 0; i < count; ++i)
            list.push_back({RewardType::Currency, CurrencyType::Coins, 10 + i});
        return list;
    };
    const Vector3 at = Start()->Position();
    Controller().TriggerCurrencyCounter(rewards(3), at);
    ASSERT_EQ(Controller().CounterPanelCount(), 1);
    const Ref<FlyingSpriteCurrencyCounterHolder> first = World::FindFirst<FlyingSpriteCurrencyCounterHolder>();
    // A row takes three counters, so the three rewards here fill one row and the four further down
    // need a second.
    EXPECT_EQ(first->ActiveRowCount(), 1);
    EXPECT_EQ(first->CounterCount(), 3);
    // Each counter writes its amount in the language's grouping; the plus sign is the panel's own.
    SceneObject& counter = first->GetObject().GetComponentInChildren<FlyingSpriteCurrencyCounter>()->GetObject();
    EXPECT_EQ(counter.Find("value/amount")->GetComponent<TextLabel>()->Text(), "10");
    EXPECT_EQ(counter.Find("value/sign")->GetComponent<TextLabel>()->Text(), "+");

    // The first is still rising, so a second panel is made.
    Controller().TriggerCurrencyCounter(rewards(4), at);
    ASSERT_EQ(Controller().CounterPanelCount(), 2);
    // World lookups promise no order between the panels, so the new one is found as the one that
    // is not first.
    Ref<FlyingSpriteCurrencyCounterHolder> second;
    for (const auto& panel : World::FindAll<FlyingSpriteCurrencyCounterHolder>()) {
        if (panel != first) second = panel;
    }
    EXPECT_EQ(second->ActiveRowCount(), 2);
    EXPECT_EQ(second->CounterCount(), 4);
    // A reward that has no icon takes no counter.
    Controller().TriggerCurrencyCounter({{RewardType::Currency, CurrencyType::None, 5}}, at);
    // The panel is still made for a reward without an icon; it just stays empty.
    EXPECT_EQ(Controller().CounterPanelCount(), 3);
    for (const auto& panel : World::FindAll<FlyingSpriteCurrencyCounterHolder>()) {
        if (panel != first && panel != second) EXPECT_EQ(panel->CounterCount(), 0);
    }

    RunSeconds(3);
    for (const auto& panel : World::FindAll<FlyingSpriteCurrencyCounterHolder>()) {
        // A finished panel is switched off and its rows are cleared, but the object remains, which
        // is what lets the next trigger take it.
        EXPECT_FALSE(panel->InUse());
        EXPECT_FALSE(panel->GetObject().IsActiveSelf());
        EXPECT_EQ(panel->ActiveRowCount(), 0);
    }
    Controller().TriggerCurrencyCounter(rewards(1), at);
    EXPECT_EQ(Controller().CounterPanelCount(), 3) << "and they are used again";
    // One reward was asked for, yet the panel keeps its three counters: they are held for later
    // use, not destroyed.
    EXPECT_EQ(first->CounterCount(), 3);
}

TEST_F(FlyingSpritesTest, AFlownGrantRaisesItsPlusAmountsAndItsCoinsTurn) {
    const DerivedRewardResponse response = Rewards().GiveAndCalculateDerivedRewardsFrom(
        RewardItemData::FromCurrency(CurrencyType::Coins, 100), DetailedRewardOrigin(RewardOrigin::Mission));
    EXPECT_TRUE(response.TryShowAsFlying(Start()));
    RunFrames();
    const auto panels = World::FindAll<FlyingSpriteCurrencyCounterHolder>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_TRUE(panels[0]->InUse());

    // The spinning icons start at different moments, so the frame indices of all of them are
    // gathered over 40 frames. Seeing both 0 and 3 shows that the animation moves on from its
    // first frame.
    std::set<int> frames;
    for (int i = 0; i < 40; ++i) {
        RunFrames();
        for (const auto& spin : World::FindAll<FlyingSpriteAnimationBehaviour>())
            frames.insert(spin->FrameIndex());
    }
    EXPECT_TRUE(frames.contains(0) && frames.contains(3)) << frames.size();
    // Lets the flight end before the fixture takes the game down.
    RunFlights();
}

}  // namespace

}  // namespace Brantel::Vovezur
