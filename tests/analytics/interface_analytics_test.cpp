/*
 * Checks what the interface reports to analytics: purchase records, event values, button names,
 * navigation, the profile menu and tutorial steps. The first three groups call the converters and
 * events directly and need no running game. The navigation tests boot the game, let it settle,
 * then call the controllers or raise manager events by hand and compare what a listener on the
 * analytics manager collected. Their expectations are ordered lists, so both a surplus report and
 * a lost one fail.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_manager.h"
#include "analytics/navigation/analytics_navigation_controller.h"
#include "analytics/other/me_menu_analytic_controller.h"
#include "analytics/other/other_analytics_events.h"
#include "analytics/other/send_ftue_step_event.h"
#include "analytics/shared_ui_event.h"
#include "analytics/transaction_data_extension.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "meta/shop/iap/iap_purchase_result.h"
#include "meta/shop/products/product_data.h"
#include "platform/scene/world.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config.h"
#include "ui/tabs/tab_navigation.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Analytics::Wrapper::TransactionStatus;

// An absent key gives a marker text instead of an exception, so a failed comparison shows what is
// wrong. A value of another type makes std::get throw, which fails the test as well.
std::string TextOf(const RawParameters& parameters, std::string_view key) {
    for (const auto& [name, value] : parameters) {
        if (name == key) return std::get<std::string>(value);
    }
    return "<absent>";
}

// The fallback -999 equals none of the numbers expected here, so an absent key cannot pass for a
// real value.
int64_t IntegerOf(const RawParameters& parameters, std::string_view key) {
    for (const auto& [name, value] : parameters) {
        if (name == key) return std::get<int64_t>(value);
    }
    return -999;
}

TEST(TransactionRecords, EachOutcomeHasItsStatusAndTheProductsSale) {
    ProductData product;
    product.Id = "coin_pouch";
    product.ProductType = ProductType::CurrencyPack;
    struct Case {
        PurchaseStatus status;
        const PurchaseError* error;
        TransactionStatus expected;
    };
    for (const Case& c : std::vector<Case>{
             {PurchaseStatus::Error, &IAPPurchaseErrors::UserCancelled,
              TransactionStatus::TransactionCancelledByThePlayer},
             {PurchaseStatus::Error, &IAPPurchaseErrors::PaymentDeclined, TransactionStatus::TransactionCancelled},
             // A failure without an error object is not the player's.
             {PurchaseStatus::Error, nullptr, TransactionStatus::TransactionCancelled},
             {PurchaseStatus::Error, &IAPPurchaseErrors::PurchasingUnavailable,
              TransactionStatus::TransactionCancelled},
             {PurchaseStatus::Deferred, nullptr, TransactionStatus::PurchaseDeferred},
             {PurchaseStatus::AlreadyPurchased, nullptr, TransactionStatus::IAPAlreadyPurchased}}) {
        const IAPPurchaseResult result(c.status, c.error);
        const Analytics::Wrapper::TransactionData record = TransactionDataExtension::ForOutcome(product, result, "t1");
        EXPECT_EQ(record.IAPStatus, c.expected) << static_cast<int>(c.status);
        // The internal code comes from the error object; an outcome without one, such as a
        // deferred purchase, is recorded as -1.
        EXPECT_EQ(record.InternalErrorCode, c.error ? c.error->ErrorInternalCode : -1);
    }
    // A completed purchase is posted too, with the store's analytics id of its transaction.
    const Analytics::Wrapper::TransactionData valid =
        TransactionDataExtension::ForOutcome(product, IAPPurchaseResult(PurchaseStatus::Success, nullptr), "ORDER.7");
    EXPECT_EQ(static_cast<int>(valid.IAPStatus), 1);
    EXPECT_EQ(valid.TransactionID, "ORDER.7");
    EXPECT_EQ(valid.ProductID, "coin_pouch");

    // The product has no sales information yet, which gives "NoDiscount" and no sale id. The
    // product type goes out as the name of its enumerator.
    const auto deferred = TransactionDataExtension::AsDeferredClaimed(product, {}, "t2");
    EXPECT_EQ(deferred.IAPStatus, TransactionStatus::PurchaseDeferredClaimed);
    EXPECT_EQ(deferred.TransactionID, "t2");
    EXPECT_EQ(deferred.ProductID, "coin_pouch");
    EXPECT_EQ(deferred.ProductType, "CurrencyPack");
    EXPECT_EQ(deferred.SalesType, "NoDiscount");
    EXPECT_EQ(deferred.SalesID, "");

    // Set only now, because the checks above need the product without a sale. From here on its
    // records carry the discount type and the time slot's id.
    product.ProductSalesInfo = MakeShared<ProductSalesInfo>();
    product.ProductSalesInfo->DiscountType = DiscountType::DiscountPercentage;
    product.ProductSalesInfo->SaleTimeSlotID = "spring_sale";
    const auto click = TransactionDataExtension::AsClickData(&product, std::nullopt);
    EXPECT_EQ(click.SalesType, "DiscountPercentage");
    EXPECT_EQ(click.SalesID, "spring_sale");
    // The store has no price for it.
    EXPECT_EQ(click.LocalCurrencyValue, -1);
    EXPECT_EQ(click.CurrencyCode, "");

    // With the store's product, the click and every outcome carry its currency and its price.
    StoreProduct listed{"com.brantel.vovezur.coins.pouch"};
    listed.isoCurrencyCode = "EUR";
    listed.localizedPrice = 1.99;
    const auto priced = TransactionDataExtension::AsClickData(&product, listed);
    EXPECT_EQ(priced.CurrencyCode, "EUR");
    // The price is given as a double and compared as a float. 1.99 has no exact binary form, so
    // the comparison allows for the rounding of a float.
    EXPECT_FLOAT_EQ(priced.LocalCurrencyValue, 1.99F);
    const auto failed = TransactionDataExtension::AsFailure(
        &product, IAPPurchaseResult(PurchaseStatus::Error, &IAPPurchaseErrors::UserCancelled, listed));
    EXPECT_EQ(failed.IAPStatus, TransactionStatus::TransactionCancelledByThePlayer);
    EXPECT_EQ(failed.CurrencyCode, "EUR");
    EXPECT_FLOAT_EQ(failed.LocalCurrencyValue, 1.99F);
    // This record is made without a product, so its currency can come only from the store's
    // product inside the purchase result.
    const auto unavailable =
        TransactionDataExtension::AsSystemNotAvailable(IAPPurchaseResult(PurchaseStatus::Error, nullptr, listed));
    EXPECT_EQ(unavailable.CurrencyCode, "EUR");
    const auto unlisted = TransactionDataExtension::AsDeferred(
        product, IAPPurchaseResult(PurchaseStatus::Deferred, nullptr, StoreProduct{"not.listed"}), "t3");
    EXPECT_EQ(unlisted.CurrencyCode, "") << "a product that the store does not list has no currency";
}

TEST(OtherAnalyticsEvents, CarryTheirValuesAndPassTheirSchemas) {
    FTUEStepEvent step;
    step.Configure(FTUEStep::Left2);
    EXPECT_EQ(TextOf(step.Raw(), "step"), "Left2");

    TopRunResult result;
    result.Week = 12;
    result.CountryID = "dk";
    result.BracketId = "gold_league";
    result.Rank = 3;
    // This is far above 2,147,483,647, the largest 32-bit signed integer, so the check below fails
    // if the score is narrowed on its way into the event.
    result.Score = 123456789012;
    TournamentMetaPlayer me;
    me.SetScoreMetadata({4, "board_x", "tavrin"});
    TopRunClaimedEvent claimed;
    // The claim draws on two sources: the score and the medal come from the result, the multiplier
    // 4 and the character from the player's metadata. For the medal just the first letter is
    // raised, so "gold_league" becomes "Gold_league".
    claimed.Configure(result, me);
    EXPECT_EQ(TextOf(claimed.Raw(), "medal"), "Gold_league");
    EXPECT_EQ(IntegerOf(claimed.Raw(), "score"), 123456789012);
    EXPECT_EQ(IntegerOf(claimed.Raw(), "score_multiplier"), 4);
    EXPECT_EQ(TextOf(claimed.Raw(), "character"), "tavrin");

    AchievementCollectedEvent collected;
    collected.Configure("OwnBoards", 2, 0, 5);
    EXPECT_EQ(IntegerOf(collected.Raw(), "keys_collected"), 5);

    // Pointers to the base class let three different events share one loop; the name printed on
    // failure tells which one broke its schema.
    for (const AnalyticsDataEvent* event : std::vector<const AnalyticsDataEvent*>{&step, &claimed, &collected}) {
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
}

TEST(UiClickButtonNames, TheOwnPipelineSendsTheArTogglesAsDefaultWhereTheSdkRecordNamesThem) {
    struct Case {
        UiClickButtonType button;
        const char* sdk;
        const char* own;
    };
    // The rows pair the two texts for one button. They differ for the AR toggles alone, and the
    // last row casts a number outside the named buttons to show that both sides fall back to
    // "default" instead of failing.
    const Case cases[] = {
        {UiClickButtonType::None, "default", "default"},
        {UiClickButtonType::Close, "close", "close"},
        {UiClickButtonType::CharacterSwap, "character_swap", "character_swap"},
        {UiClickButtonType::Backgrounds, "backgrounds", "backgrounds"},
        {UiClickButtonType::ARToggledOn, "AR_toggled_on", "default"},
        {UiClickButtonType::ARToggledOff, "AR_toggled_off", "default"},
        {static_cast<UiClickButtonType>(99), "default", "default"},
    };
    for (const Case& c : cases) {
        UiClickEvent click;
        click.Configure(SharedUiType::ManualPopup, "ui_photo_mode_view", "", std::nullopt, c.button);
        EXPECT_EQ(TextOf(click.Raw(), "btn_name"), c.sdk) << static_cast<int>(c.button);
        EXPECT_EQ(AnalyticsNavigationController::GetButtonText(c.button), c.own) << static_cast<int>(c.button);
    }
}

class NavigationAnalyticsTest : public GameFixture {
protected:
    // The listener is added last, after the boot and the settling time, so reports from the menu's
    // own popups do not count. The predicate is false throughout: the run is meant to use up its
    // 300 steps, and its result is dropped.
    void SetUp() override {
        Boot();
        // The popups that the menu opens by itself come first.
        (void)RunUntil([] { return false; }, 300);
        _controller = World::FindFirst<AnalyticsNavigationController>();
        ASSERT_TRUE(_controller);
        // Other events pass through the same signal, so the list takes just the two kinds that
        // concern views and clicks. The parameters are stored by value, so the checks can read
        // them after the event is gone.
        AppManagers::Analytics().OnEvent.Add(&_listener, [this](AnalyticsDataEvent* event) {
            if (event->Name == "ui_shown" || event->Name == "ui_click") _reports.push_back({event->Name, event->Raw()});
        });
    }

    // Builds a new context on each call, even for the same view id. A view shown again is
    // therefore recognised by its id and not by the identity of its context.
    static Shared<NavigationContext> Context(const std::string& viewId, ViewOcclusion occlusion,
                                             Shared<StateInfo> info = nullptr) {
        auto config = MakeShared<ViewConfig>();
        config->SetOcclusion(occlusion);
        auto context = MakeShared<NavigationContext>(viewId);
        context->SetViewConfig(config);
        context->Set(std::move(info));
        return context;
    }

    Ref<AnalyticsNavigationController> _controller;
    Object _listener;
    std::vector<std::pair<std::string, RawParameters>> _reports;
};

TEST_F(NavigationAnalyticsTest, AViewShownAgainIsReportedOnlyWhenListedAndCarriesTheTimeOnThePreviousOne) {
    // Seven calls follow and five reports are expected: missions, mailbox, the reward view twice,
    // and the tab. The repeated mailbox and the empty view add nothing, so the indices below skip
    // them.
    _controller->HandleNavigatedToView(Context("ui_missions_view", ViewOcclusion::FullScreen));
    (void)RunUntil([] { return false; }, 30);
    _controller->HandleNavigatedToView(
        Context("ui_mailbox_view", ViewOcclusion::Popup, MakeShared<AnalyticsStateInfo>("inbox")));
    // The same view again: not reported, and its time goes on.
    _controller->HandleNavigatedToView(Context("ui_mailbox_view", ViewOcclusion::Popup));
    // A reward view is listed as one to report again.
    _controller->HandleNavigatedToView(
        Context("ui_general_reward_view", ViewOcclusion::Popup, MakeShared<AutomaticallyOpenedStateInfo>()));
    _controller->HandleNavigatedToView(Context("ui_general_reward_view", ViewOcclusion::Popup));
    // Never reported.
    _controller->HandleNavigatedToView(Context("ui_empty_view", ViewOcclusion::FullScreen));
    _controller->HandleNavigationToTab(TabNavigation{"MeMenu.boards", {}});

    std::vector<std::string> names;
    for (const auto& [event, parameters] : _reports) {
        names.push_back(event + " " + TextOf(parameters, "name"));
    }
    ASSERT_EQ(_reports.size(), 5u) << testing::PrintToString(names);
    const RawParameters& mailbox = _reports[1].second;
    EXPECT_EQ(TextOf(mailbox, "type"), "m-pop");
    EXPECT_EQ(TextOf(mailbox, "name"), "ui_mailbox_view.inbox");
    EXPECT_EQ(TextOf(mailbox, "prev_name"), "ui_missions_view");
    // The 30 steps between missions and mailbox come to half a second, a sixtieth of a second
    // each. The value can be exact because no other steps run between the two calls.
    EXPECT_EQ(IntegerOf(mailbox, "prev_ms"), 500);
    EXPECT_EQ(TextOf(_reports[0].second, "type"), "scn");
    EXPECT_EQ(TextOf(_reports[2].second, "type"), "a-pop");
    // The previous name is the bare view id, although the mailbox itself was reported as
    // "ui_mailbox_view.inbox".
    EXPECT_EQ(TextOf(_reports[2].second, "prev_name"), "ui_mailbox_view");
    EXPECT_EQ(TextOf(_reports[3].second, "prev_name"), "ui_general_reward_view");
    EXPECT_EQ(TextOf(_reports[4].second, "name"), "MeMenu.boards");
}

TEST_F(NavigationAnalyticsTest, TheProfileMenuReportsEachChangeOfCourierOnceAndNothingWhileDisabled) {
    std::vector<std::string> actions;
    AppManagers::Analytics().OnEvent.Add(&_listener, [&](AnalyticsDataEvent* event) {
        if (event->Name != "collectible_action") return;
        actions.push_back(TextOf(event->Raw(), "name") + " " + TextOf(event->Raw(), "action"));
    });
    const Ref<MeMenuAnalyticController> controller = Spawn<MeMenuAnalyticController>("meMenu");
    // The starting courier is read from the game instead of being fixed here. It has to differ
    // from "orlo", or the first three signals would be one selection repeated and not three
    // changes.
    const std::string start = AppManagers::Characters().SelectedCharacter().Character;
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.Invoke(CharacterOutfitIdentifier("orlo"));
    characters.OnSelectedCharacterChanged.Invoke(CharacterOutfitIdentifier(start));
    characters.OnSelectedCharacterChanged.Invoke(CharacterOutfitIdentifier("orlo"));
    // Another outfit of the current courier: told as an outfit change, then as the same selection.
    characters.OnCharacterOutfitChanged.Invoke(CharacterOutfitIdentifier("orlo", "gala"));
    characters.OnSelectedCharacterChanged.Invoke(CharacterOutfitIdentifier("orlo", "gala"));
    // The false flag is what turns this signal into "unfavorited".
    characters.OnFavoriteCharacterChanged.Invoke(CharacterOutfitIdentifier("orlo"), false);
    // The signal after this is a real change, from "orlo" back to the starting courier. While
    // active, the controller would report it, so its absence from the list is due to the
    // deactivation.
    controller->GetObject().SetActive(false);
    characters.OnSelectedCharacterChanged.Invoke(CharacterOutfitIdentifier(start));

    EXPECT_THAT(actions, testing::ElementsAre("orlo selected", start + " selected", "orlo selected",
                                              "orlo changeAttribute", "orlo unfavorited"));
}

TEST_F(NavigationAnalyticsTest, ATutorialStepIsReportedByItsNameAndNoneIsNotReported) {
    std::vector<std::string> steps;
    AppManagers::Analytics().OnEvent.Add(&_listener, [&](AnalyticsDataEvent* event) {
        if (event->Name == "ftue_step") steps.push_back(TextOf(event->Raw(), "step"));
    });
    // The first component leaves its subType out and so keeps the default step, which must not be
    // reported. Both are triggered by the same call, so the single "Left2" proves the silence of
    // one and the report of the other.
    const Ref<SceneObject> root = SpawnJson(R"({ "children": {
        "none": { "components": { "SendFTUEStepEvent": {} } },
        "left": { "components": { "SendFTUEStepEvent": { "subType": "Left2" } } }
    } })");
    ASSERT_TRUE(root);
    for (const char* name : {"none", "left"}) {
        root->FindDescendant(name)->GetComponent<SendFTUEStepEvent>()->SendAnalyticsEvent();
    }
    EXPECT_THAT(steps, testing::ElementsAre("Left2"));
}

}  // namespace
}  // namespace Brantel::Testing
