/*
 * Plays whole runs in the booted game and checks the screens around them: the revive offer, pause,
 * the high score, the end-of-run count, the HUD and its effects. StartRun waits until the runner
 * is Playing, Die brings up the offer, and a test then calls the shown screen and steps frames
 * until the state or the active slice changes. Results are read from the run's session data, the
 * wallet and the counters that bus listeners fill, with the shared _listener as owner of each
 * registration. A few tests work a widget spawned from JSON or a feedback queue directly, without
 * a run.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "ads/screens/ads_info_popup.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/services/app_network.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/iap/store_sheet.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/hold.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/network.h"
#include "platform/scene/frame_time.h"
#include "platform/sdk/ad_mediation_service.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/milestones/milestone_widgets.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/scoring/core_run_multiplier.h"
#include "runner/session/screens/countdown_widget.h"
#include "runner/session/screens/end_run_coin_widget.h"
#include "runner/session/screens/end_run_sequence.h"
#include "runner/session/screens/end_run_slice.h"
#include "runner/session/screens/game_screen.h"
#include "runner/session/screens/multiplier_feedback_steps.h"
#include "runner/session/screens/new_highscore_slice.h"
#include "runner/session/screens/pause_slice.h"
#include "runner/session/screens/revive_choice_info.h"
#include "runner/session/screens/run_revive_screen.h"
#include "runner/session/screens/score_multiplier_effects.h"
#include "runner/session/states/runner_state_machine.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/dialogs/ui_dialog_window.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/top_bar.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/backgrounds/modular_background.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

using enum RunnerStates;

/// The booted game, with runs started and ended by the bus as the runner and the menus do, and the run's screens
/// worked by calling what their buttons call.
class RunScreens : public Testing::EconomyFixture {
protected:
    // Looks the scene context up anew on every call, so it can be polled from RunUntil. The result
    // is dereferenced unchecked, so the main runner scene has to be the current one.
    static RunnerStates State() {
        return AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->StateMachine()->CurrentStateType();
    }
    static CoreRunnerManager& Runner() { return AppManagers::CoreRunner(); }
    // Gives an empty ref while the active slice is not a T. The waits rely on this: they cast the
    // ref to bool and poll until the wanted screen has come up.
    template <class T>
    static Ref<T> Shown() {
        return NavigationManager::Instance().GetSliceManager().TryGetActiveSliceAs<T>();
    }

    // Both recorders are hooked up before a test starts its first run, so a choice or a quit from
    // any run of the test is counted, and tests can compare exact totals.
    void SetUp() override {
        EconomyFixture::SetUp();
        EventProvider::ReviveChoiceMade.AddListener(
            &_listener, [this](const ReviveChoiceEventInfo& info) { _choices.push_back(info.Info->Choice); });
        Count(EventProvider::State_PlayerQuitRun, _quits);
    }

    // The listeners capture this fixture or a test's locals, so they go before the base class
    // tears the game down. The unpaused event is here for the pause test, which counts it without
    // removing its own listener.
    void TearDown() override {
        EventProvider::ReviveChoiceMade.RemoveListeners(&_listener);
        EventProvider::State_PlayerQuitRun.RemoveListeners(&_listener);
        EventProvider::State_PlayerUnpausedRun.RemoveListeners(&_listener);
        EconomyFixture::TearDown();
    }

    /// A run that offers a key revive.
    void StartRun() {
        // Set anew at each call, so every run that a test starts begins from the same total, also
        // in the tests that loop over several runs.
        Profile().Stats->SetTotalRuns(3);
        EventProvider::State_PlayerStartedRun.DispatchEvent();
        // The runner's start of the run takes its time.
        ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 300));
    }

    // Uses EXPECT because an ASSERT cannot leave a function that returns a value. When no offer
    // comes up within 240 frames the returned ref is empty, which a caller has to assert before it
    // uses the screen.
    Ref<RunReviveScreen> Die() {
        EventProvider::State_CharacterDied.DispatchEvent();
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Shown<RunReviveScreen>()); }, 240));
        return Shown<RunReviveScreen>();
    }

    // Counts 60 frames to the second and cuts off any fraction of a frame: 1.25 seconds are 75
    // frames.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60)); }

    // Takes any list of event arguments and ignores them, so one helper serves events with
    // different payloads. The counter is captured by reference: a test that counts into a local
    // has to remove the listener before the event can fire after that local is gone.
    template <class BusEvent>
    void Count(BusEvent& event, int& count) {
        event.AddListener(&_listener, [&count](const auto&...) { ++count; });
    }

    Object _listener;
    // Holds every reported choice in order. Tests compare the whole vector, which checks the kind
    // of choice and also that it was reported exactly once.
    std::vector<ReviveChoiceType> _choices;
    int _quits = 0;
};

TEST_F(RunScreens, AnUnansweredReviveOfferEndsTheRunOnceItsTimeIsUp) {
    StartRun();
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    const float seconds = screen->TimeToAutoDismiss();
    ASSERT_GT(seconds, 1);
    // Looks on both sides of the limit: half a second before it nothing may have happened, and the
    // next full second ends half a second past it. For an offer of 8 seconds these are 7.5 and
    // 8.5.
    RunSeconds(seconds - 0.5f);
    EXPECT_EQ(_quits, 0);
    EXPECT_EQ(State(), Dead);
    RunSeconds(1);
    EXPECT_EQ(_quits, 1);
    EXPECT_EQ(_choices, std::vector{ReviveChoiceType::None});
    ASSERT_TRUE(RunUntil([] { return State() == MainMenu; }, 240));
    // Counted again once the menu is reached, because closing the offer and leaving the run must
    // not send a second quit.
    EXPECT_EQ(_quits, 1);
}

TEST_F(RunScreens, AnAdsBonusLengthensTheOfferAndShowsOneBoostByNameOrTheRareStickerWithTwo) {
    // Asks for activity in the whole hierarchy, so an element whose own flag is on but whose
    // parent group is hidden counts as not shown. An absent element counts as not shown too.
    const auto active = [](const Ref<RunReviveScreen>& screen, std::string_view name) {
        const Ref<SceneObject> object = screen->GetObject().FindDescendant(name);
        return object && object->IsActiveInHierarchy();
    };
    StartRun();
    Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(active(screen, "adsButton")) << "the fixture's player is offered an ad";
    EXPECT_FLOAT_EQ(screen->TimeToAutoDismiss(), 8);
    RunFrames(60);
    EXPECT_TRUE(active(screen, "bonus"));
    EXPECT_TRUE(active(screen, "bonusSingle"));
    EXPECT_FALSE(active(screen, "bonusRare"));
    const Ref<TextLabel> name = screen->GetObject().FindDescendant("bonusName")->GetComponent<TextLabel>();
    EXPECT_FALSE(name->Text().empty());
    // The key revive carries the same run on, so the second death below gets its offer in a run
    // that has already used one revive.
    screen->ReviveWithKeys();
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 600));

    // Long after the last ad's revive of this mode, the rare table gives two boosts.
    Profile().Stats->SetLastReviveWithAdsDateTime(GameModeInfo::Current()->Entry->Id, DateTime(2020, 1, 1));
    screen = Die();
    ASSERT_TRUE(screen);
    RunFrames(60);
    EXPECT_TRUE(active(screen, "bonusRare"));
    EXPECT_FALSE(active(screen, "bonusSingle"));
    const Ref<TextLabel> rareName = screen->GetObject().FindDescendant("rareName")->GetComponent<TextLabel>();
    EXPECT_EQ(rareName->Text(), Translate("ui.reviveCommunication.rare"));
}

TEST_F(RunScreens, KeysComeFromTheRunFirstAndASecondTapIsIgnored) {
    StartRun();
    EventProvider::Pickups_Key.DispatchEvent();
    // Read after the pickup and before the offer, so the comparisons below see only what the
    // revives take from the wallet.
    const int walletKeys = Keys();
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    screen->ReviveWithKeys();
    // The first tap uses up the run's only key, so a second charge would have to come from the
    // wallet. The unchanged wallet and the single entry in the choices together show that this tap
    // did nothing.
    screen->ReviveWithKeys();
    EXPECT_EQ(_choices, std::vector{ReviveChoiceType::Key});
    EXPECT_EQ(Runner().RunSessionData().AvailableKeysForUse(), 0);
    EXPECT_EQ(Keys(), walletKeys);
    RunFrames(2);
    EXPECT_EQ(State(), Playing);

    // The second offer costs two; one comes from the run and one from the wallet.
    EventProvider::Pickups_Key.DispatchEvent();
    const Ref<RunReviveScreen> second = Die();
    ASSERT_TRUE(second);
    second->ReviveWithKeys();
    EXPECT_EQ(Keys(), walletKeys - 1);
    EXPECT_EQ(Runner().RunSessionData().AvailableKeysForUse(), 0);
    EXPECT_EQ(_quits, 0);
}

// The sale offers the price less the wallet's keys: the keys collected in the run are not counted against it.
TEST_F(RunScreens, TheKeysOnSaleAreThePriceLessTheWalletsKeys) {
    StartRun();
    // With an empty wallet the first revive can only be paid with the key picked up next. That
    // revive is needed to bring the price up to two for the offer under test.
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    EventProvider::Pickups_Key.DispatchEvent();
    Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    screen->ReviveWithKeys();
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 60));

    // The second offer costs two; the run holds one of them and the wallet none.
    EventProvider::Pickups_Key.DispatchEvent();
    screen = Die();
    ASSERT_TRUE(screen);
    screen->ReviveWithKeys();
    // Fetches the context of the current view on each call, since the view changes while the test
    // waits. It is null when there is no view or when the view carries another kind of context,
    // which keeps the wait below going until the sale is up.
    const auto missing = [] {
        const auto context = NavigationManager::Instance().CurrentViewContext();
        return context ? context->TryGet<NotEnoughCurrencyStateInfo>() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(missing()); }, 120));
    EXPECT_EQ(missing()->CurrencyType, CurrencyType::Keys);
    // The price of two less a wallet of zero gives 2. If the run's key were counted as well, the
    // amount would be 1. The key is still there afterwards, so the refused revive took nothing.
    EXPECT_EQ(missing()->AmountNeeded, 2);
    EXPECT_EQ(Runner().RunSessionData().AvailableKeysForUse(), 1);
}

// Too few keys offer the missing ones for sale; the countdown waits for that popup and goes on once it is declined.
TEST_F(RunScreens, TooFewKeysTakeNothingAndTheCountdownGoesOnOnceTheSaleIsDeclined) {
    StartRun();
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    screen->ReviveWithKeys();
    EXPECT_TRUE(_choices.empty());
    EXPECT_EQ(State(), Dead);
    // Long enough for the offer to run out if its countdown were going. The choices staying empty
    // is therefore the proof that it stands still behind the popup.
    RunSeconds(screen->TimeToAutoDismiss() + 0.5f);
    EXPECT_TRUE(_choices.empty());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 0);

    // Going back declines the sale. After it the same wait has to end the offer with the choice
    // None, which shows that the countdown was only held and not cancelled.
    NavigationManager::Instance().GoBack();
    RunSeconds(screen->TimeToAutoDismiss() + 0.5f);
    EXPECT_EQ(_choices, std::vector{ReviveChoiceType::None});
}

TEST_F(RunScreens, ATapBesideTheOfferCountsOnlyAfterItsDelay) {
    StartRun();
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    // This tap comes in the very frame in which the offer was found and must be dropped, not
    // remembered: no quit may follow in the next frames either.
    screen->UserClickOutside();
    RunFrames(2);
    EXPECT_EQ(_quits, 0);
    // The ad's bonus gives the player a little longer before a tap beside counts.
    RunSeconds(1.1f);
    screen->UserClickOutside();
    EXPECT_EQ(_quits, 0);
    // By the middle tap 68 frames have passed, about 1.1 seconds, and it is still ignored. At 98
    // frames, about 1.6 seconds, a tap counts. Of the last two taps only the first may end the
    // offer.
    RunSeconds(0.5f);
    screen->UserClickOutside();
    screen->UserClickOutside();
    EXPECT_EQ(_quits, 1);
    EXPECT_EQ(_choices, std::vector{ReviveChoiceType::None});
}

// A tap beside the window does not end the offer while the video that the player asked for is still being fetched.
TEST_F(RunScreens, ATapBesideEndsTheOfferOnlyWhenNoVideoIsOnItsWay) {
    StartRun();
    Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    // The slow network keeps the video on its way for the whole of the next two seconds. By then a
    // tap beside would count on its own, so only the awaited video can be what holds it back.
    AdMediationService::Instance().SetBehaviour(AdNetworkBehaviour::Slow);
    screen->StartWatchAd();
    RunSeconds(2);
    screen->UserClickOutside();
    EXPECT_EQ(_quits, 0);
    EXPECT_TRUE(_choices.empty());
    // Clears the screens and moves the runner on by hand, so this offer ends without a choice
    // being reported. The recorded choices stay empty and the second half can expect exactly one.
    NavigationManager::Instance().ClearAll();
    EventProvider::State_PlayerStartedRevive.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 600));

    screen = Die();
    ASSERT_TRUE(screen);
    RunSeconds(2);
    screen->UserClickOutside();
    screen->UserClickOutside();
    EXPECT_EQ(_quits, 1);
    EXPECT_EQ(_choices, std::vector{ReviveChoiceType::None});
}

// The runner leaves its death for the ad's state only when the ad plays; an ad that has not started within the
// fallback time brings up the no-ads notice, and the offer waits behind it. (ads_revive_fallback plays the rest.)
TEST_F(RunScreens, AnAdThatNeverStartsBringsTheNoAdsNoticeWhileTheRunnerStaysDead) {
    int adStarts = 0;
    Count(EventProvider::State_PlayerStartedReviveAd, adStarts);
    StartRun();
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    AdMediationService& network = AdMediationService::Instance();
    network.SetBehaviour(AdNetworkBehaviour::Slow);
    screen->StartWatchAd();
    // Two seconds are still short of the fallback time. The checks here see the offer waiting with
    // its countdown paused, and the notice has to follow within the next 120 frames.
    RunSeconds(2);
    EXPECT_EQ(adStarts, 0);
    EXPECT_EQ(State(), Dead);
    EXPECT_TRUE(screen->IsCountdownPaused());
    EXPECT_FALSE(Shown<AdsInfoPopupSlice>());
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<AdsInfoPopupSlice>()); }, 120));
    EXPECT_EQ(_quits, 0) << "the offer waits behind the notice";
}

// A watched ad first moves the runner on and only then reports the choice, which the analytics read as made.
TEST_F(RunScreens, AWatchedAdMovesTheRunnerOnBeforeTheChoiceIsReported) {
    // Both listeners write into one list, so the test sees the order between two different events,
    // which separate counters could not show.
    std::vector<std::string> order;
    EventProvider::State_GameReviveAdWatchSuccess.AddListener(&_listener, [&order] { order.push_back("watched"); });
    EventProvider::ReviveChoiceMade.AddListener(&_listener, [&order](const ReviveChoiceEventInfo& info) {
        order.push_back(std::string(EnumName(info.Info->Choice)));
    });
    StartRun();
    const Ref<RunReviveScreen> screen = Die();
    ASSERT_TRUE(screen);
    AdMediationService& network = AdMediationService::Instance();
    network.SetBehaviour(AdNetworkBehaviour::Fill);
    screen->StartWatchAd();
    ASSERT_TRUE(RunUntil([&] { return network.OnScreen().has_value(); }, 60 * 20));
    // Stays one second longer than the simulated video lasts before closing it, so the ad counts
    // as watched to its end and not as broken off.
    RunSeconds(network.Simulate.watchSeconds + 1);
    network.ReportScreenClosed();
    // The wait stops as soon as the list has an entry, yet both entries are expected right after
    // it. The choice therefore has to be reported by the time this wait returns, with no further
    // frames run for it.
    ASSERT_TRUE(RunUntil([&order] { return !order.empty(); }, 60 * 5));
    EXPECT_EQ(order, (std::vector<std::string>{"watched", "Ad_With_Bonus"}));
    EventProvider::State_GameReviveAdWatchSuccess.RemoveListeners(&_listener);
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 600));
}

TEST_F(RunScreens, PauseResumesOnceAndLeavingAsksFirst) {
    StartRun();
    EventProvider::State_PlayerPausedRun.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<PauseSlice>()); }, 120));
    int resumes = 0;
    Count(EventProvider::State_PlayerUnpausedRun, resumes);
    Ref<PauseSlice> pause = Shown<PauseSlice>();

    // Quit, then stay: the buttons work again.
    pause->HandleOnQuitButtonClicked();
    // Asking to quit opens a question and locks the other buttons. A resume let through here would
    // start the run again underneath the open dialog.
    pause->HandleOnResumeButtonClicked();
    EXPECT_EQ(resumes, 0) << "locked while the question is open";
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<UIDialogWindow>()); }, 120));
    RunFrames(30);  // A dialog closes only once it has opened.
    // In this dialog the positive answer means staying in the run and the negative one means
    // leaving it. Swapping the two calls would turn both halves of the test around.
    Shown<UIDialogWindow>()->ReportPositiveResult();
    RunFrames(30);
    pause->HandleOnResumeButtonClicked();
    // The second tap comes in the same frame, before the screen has closed. Only one unpause may
    // reach the runner.
    pause->HandleOnResumeButtonClicked();
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(_quits, 0);
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 600));

    // Quit, then leave: the run ends once.
    EventProvider::State_PlayerPausedRun.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<PauseSlice>()); }, 120));
    RunFrames(30);
    Shown<PauseSlice>()->HandleOnQuitButtonClicked();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<UIDialogWindow>()); }, 120));
    RunFrames(30);
    // Leaving has to send exactly one quit. The count started at zero and was checked after the
    // stay answer, so the one found below belongs to this answer.
    Shown<UIDialogWindow>()->ReportNegativeResult();
    RunFrames(2);
    EXPECT_EQ(_quits, 1);
    ASSERT_TRUE(RunUntil([] { return State() == MainMenu; }, 240));
}

TEST_F(RunScreens, CountTimesGrowByWholeStepsUpToTheirCap) {
    struct Case {
        int from, to;
        float minimum, perStep;
        int step;
        float cap, forced, seconds;
    };
    // The time is the minimum plus perStep for each whole step between from and to, held at the
    // cap. From 200 to 350 in steps of 100 is one whole step: 0.5 + 0.2 = 0.7. From 0 to 350 it is
    // three: 1.1. A forced value of zero or more replaces the result, even below the minimum,
    // while -1 leaves the calculation in force.
    const Case cases[] = {
        {0, 12345, 0.5f, 0.2f, 1000, 2.0f, -1, 2.0f},  // 0.5 + 0.2 x 12 = 2.9, capped
        {0, 4999, 0.5f, 0.2f, 1000, 2.0f, -1, 1.3f},   // four whole thousands
        {0, 999, 0.5f, 0.2f, 1000, 2.0f, -1, 0.5f},   {0, 350, 0.5f, 0.2f, 100, 1.5f, -1, 1.1f},
        {200, 350, 0.5f, 0.2f, 100, 1.5f, -1, 0.7f},  // from what is shown
        {0, 350, 0.5f, 0.2f, 100, 1.5f, 0.0f, 0.0f},  // forced
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(EndRunSequence::CountDuration(c.from, c.to, c.minimum, c.perStep, c.step, c.cap, c.forced),
                        c.seconds)
            << c.from << " to " << c.to;
    }
}

TEST_F(RunScreens, TheEndOfARunCountsAfterTheHighScoreAndSoundsOnlyWhatItCounts) {
    // The two rounds differ in the keys collected. The first has none, so its key count must stay
    // silent, and the second has one, so it must sound once.
    for (const int keys : {0, 1}) {
        StartRun();
        for (int coin = 0; coin < 3; ++coin)
            EventProvider::Pickups_Coin.DispatchEvent();
        for (int key = 0; key < keys; ++key)
            EventProvider::Pickups_Key.DispatchEvent();
        Runner().RunSessionData().AddPoints(1000 * (keys + 1));  // A new best each time, whatever the runner did.
        int coinCounts = 0;
        int keyCounts = 0;
        Count(EventProvider::Audio_CoinCountup, coinCounts);
        Count(EventProvider::Audio_KeyCountup, keyCounts);
        EventProvider::State_CharacterDied.DispatchEvent();
        // Accepts either screen after the death, because the run may go to the high score without
        // an offer. An offer that does come is turned down first. FAIL leaves the test here, since
        // nothing below works without one of the two.
        if (!RunUntil([] { return Shown<RunReviveScreen>() || Shown<NewHighscoreSlice>(); }, 240)) FAIL();
        if (const Ref<RunReviveScreen> revive = Shown<RunReviveScreen>()) {
            RunSeconds(1.1f);
            revive->UserClickOutside();
        }
        // Ten seconds leave room for the offer to run out by itself, should the tap above have
        // come too early to count.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<NewHighscoreSlice>()); }, 600));
        const Ref<NewHighscoreSlice> highScore = Shown<NewHighscoreSlice>();
        // With no challenge's colours of its own, a best run is yellow.
        const Shared<ModularBackgroundColorSchema> yellow =
            UIManager::Instance()->Schemas().Get<ModularBackgroundColorSchema>(
                std::string(ModularBackgroundColorSchema::YellowSchemaId));
        ASSERT_TRUE(yellow);
        EXPECT_EQ(highScore->GetObject().FindDescendant("backdrop")->GetComponent<Image>()->GetColor(),
                  yellow->Background);
        highScore->HandleTapToContinue();
        RunFrames(2);
        ASSERT_TRUE(Shown<NewHighscoreSlice>()) << "taps wait for the delay";
        RunSeconds(3);
        highScore->HandleTapToContinue();
        // Waits for both conditions, so the end screen is looked at only after the high score has
        // gone. From then on the count is checked from its start, with the feedback still showing.
        ASSERT_TRUE(RunUntil([] { return Shown<EndRunSlice>() && !Shown<NewHighscoreSlice>(); }, 120));
        const Ref<EndRunSlice> end = Shown<EndRunSlice>();
        EXPECT_TRUE(end->IsShowingFeedback());
        ASSERT_TRUE(RunUntil([&] { return end->Sequence()->HasCompletedOnce(); }, 600));
        EXPECT_FALSE(end->IsShowingFeedback());
        const RunSessionData& session = Runner().RunSessionData();
        EXPECT_EQ(end->Sequence()->DisplayedScore(), session.EndGamePoints.Current.Value());
        EXPECT_EQ(end->Sequence()->DisplayedCoins(), 3);
        // Three coins make one sound: the event marks the count as a whole and not each coin.
        EXPECT_EQ(coinCounts, 1);
        EXPECT_EQ(keyCounts, keys) << "no keys, no key count";
        // The counters belong to this round of the loop and are captured by reference, so their
        // listeners must be gone before the next round begins.
        EventProvider::Audio_CoinCountup.RemoveListeners(&_listener);
        EventProvider::Audio_KeyCountup.RemoveListeners(&_listener);
        // Home takes the game back to the menu, from where StartRun can begin the next round.
        end->QuitButton_OnClicked();
        RunFrames(60);
    }
}

// While the count-up runs the input blocker stands over the buttons and takes the taps: home does nothing until the
// count is done, every count sound stops with its count, and nothing counts on afterwards.
TEST_F(RunScreens, TheButtonsWaitForTheCountUpAndNoCountSoundOutlastsIt) {
    Profile().Stats->SetDefaultHighScore(1'000'000);  // No new best, so the count-up comes straight away.
    StartRun();
    for (int coin = 0; coin < 40; ++coin)
        EventProvider::Pickups_Coin.DispatchEvent();
    EventProvider::Pickups_Key.DispatchEvent();
    Runner().RunSessionData().AddPoints(5000);
    int keyCountsStopped = 0;
    Count(EventProvider::Audio_StopKeyCountup, keyCountsStopped);
    const Ref<RunReviveScreen> revive = Die();
    RunSeconds(1.1f);
    revive->UserClickOutside();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<EndRunSlice>()); }, 600));
    const Ref<EndRunSlice> end = Shown<EndRunSlice>();
    // Looks into the middle of the count. The two checks that follow make sure it really is still
    // running, as otherwise the tap on home below would prove nothing.
    RunSeconds(0.6f);
    ASSERT_TRUE(end->IsShowingFeedback());
    ASSERT_TRUE(end->Sequence()->IsRunning());

    // The call reaches the handler directly, past the blocker that would stop a real tap, so the
    // handler itself has to refuse while the count runs.
    end->QuitButton_OnClicked();
    RunFrames(2);
    EXPECT_TRUE(Shown<EndRunSlice>()) << "home waits for the count";
    ASSERT_TRUE(RunUntil([&] { return !end->IsShowingFeedback(); }, 600));
    EXPECT_TRUE(end->Sequence()->HasCompletedOnce());
    EXPECT_EQ(end->Sequence()->DisplayedScore(), Runner().RunSessionData().EndGamePoints.Current.Value());
    EXPECT_EQ(end->Sequence()->DisplayedCoins(), 40);
    EXPECT_EQ(keyCountsStopped, 1) << "no count sound outlasts the count";
    RunSeconds(6);
    EXPECT_EQ(end->Sequence()->DisplayedCoins(), 40) << "nothing counts on afterwards";
    EventProvider::Audio_StopKeyCountup.RemoveListeners(&_listener);
    // Home opens the scene's menu as its first showing does, over nothing: what the run had queued goes with the
    // result.
    NavigationManager& navigation = NavigationManager::Instance();
    // Puts a dialog in the queue before going home. If the queue outlived the run, the dialog
    // would open over the menu, and the history would hold more than the single main menu view.
    navigation.QueueNavigation(ViewConfigIds::UiDialogWindowPopupView,
                               UIDialogWindowStateInfo::AsMessage("title", "message", "ok"));
    end->QuitButton_OnClicked();
    RunFrames(60);
    ASSERT_EQ(navigation.HistoryStack().size(), 1u) << navigation.HistoryStack().front().ViewConfigId;
    EXPECT_EQ(navigation.CurrentViewId(), ViewConfigIds::UiMainMenuView);
}

// The season's bar fills with the count, as the challenge's does; where a season reward waits to be claimed, the bar
// shows where the season stands at once and the claim button pops instead.
TEST_F(RunScreens, TheSeasonBarFillsWithTheCountUnlessARewardWaitsToBeClaimed) {
    Profile().Stats->SetDefaultHighScore(1'000'000);
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    ASSERT_TRUE(season && season->Data);
    ASSERT_FALSE(season->Model()->Rewards.empty()) << "the first tier is unlocked from the start";
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "a reward waits" : "nothing waits");
        // Sets every reward, because a single unlocked one left over would be enough to make the
        // bar wait. Claimed stands for nothing to collect, Unlocked for a reward to collect.
        for (const Shared<SeasonHuntRewardState>& state : season->Model()->Rewards)
            state->SetStatus(waiting ? SeasonRewardStatus::Unlocked : SeasonRewardStatus::Claimed);
        StartRun();
        EventProvider::Pickups_SeasonToken.DispatchEvent();
        Runner().RunSessionData().AddPoints(5000);
        const Ref<RunReviveScreen> revive = Die();
        RunSeconds(1.1f);
        revive->UserClickOutside();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<EndRunSlice>()); }, 600));
        const Ref<EndRunSlice> end = Shown<EndRunSlice>();
        const Ref<SceneObject> bar = end->GetObject().FindDescendant("seasonProgress");
        ASSERT_TRUE(bar && bar->IsActiveSelf());
        int fills = 0;
        // Hooked up as soon as the end screen is shown, so that the start of the bar's animation
        // is caught. The counter is local to the round, hence the removal further down.
        bar->GetComponentInChildren<SimpleProgressBar>()->OnBeginAnimating.Add(&_listener, [&fills] { ++fills; });
        // A waiting reward pops its claim badge instead, once the score has counted.
        const Ref<SceneObject> claim = bar->FindDescendant("claimBadge");
        ASSERT_TRUE(claim);
        // The pop is a short swell of the badge that may be over before the count is. The largest
        // scale seen during the wait is kept, since a single look at the end could miss it.
        float largest = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                largest = std::max(largest, claim->GetTransform().LocalScale().x);
                // Without a waiting reward the finished count is enough. With one the wait goes on
                // until the badge has grown past 1.2 times its size, as the pop may come after the
                // count.
                return end->Sequence()->HasCompletedOnce() && (!waiting || largest > 1.2f);
            },
            600));
        EXPECT_EQ(fills > 0, !waiting);
        EXPECT_EQ(largest > 1.2f, waiting) << largest;
        EXPECT_EQ(claim->IsActiveSelf(), waiting);
        bar->GetComponentInChildren<SimpleProgressBar>()->OnBeginAnimating.RemoveAll(&_listener);
        end->QuitButton_OnClicked();
        RunFrames(60);
    }
}

TEST_F(RunScreens, TheCoinWidgetOffersTheAdOnlineAndShowsNothingOfflineWithoutOfflineAds) {
    Profile().Stats->SetDefaultHighScore(1'000'000);
    StartRun();
    EventProvider::Pickups_Coin.DispatchEvent();
    const Ref<RunReviveScreen> revive = Die();
    RunSeconds(1.1f);
    revive->UserClickOutside();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<EndRunSlice>()); }, 600));
    const Ref<EndRunSlice> end = Shown<EndRunSlice>();
    // Includes inactive objects, because the widget may still be switched off when the end screen
    // has only just come up.
    const Ref<EndRunCoinWidget> widget = end->GetObject().GetComponentInChildren<EndRunCoinWidget>(Inactive::Include);
    ASSERT_TRUE(widget);
    const auto active = [&](std::string_view name) {
        const Ref<SceneObject> object = widget->GetObject().FindDescendant(name);
        return object && object->IsActiveSelf();
    };
    ASSERT_TRUE(RunUntil([&] { return !end->IsShowingFeedback(); }, 600));
    EXPECT_TRUE(widget->GetObject().IsActiveSelf());
    EXPECT_TRUE(active("doubleCoinsAd"));
    EXPECT_FALSE(active("coinDoubler"));

    FeatureToggleEntry off;
    off.Enabled = false;
    GameData().General->FeatureToggles.Set("offlineAds", off);
    Network::SetOffline(true);
    // The app does not notice the lost connection at once, so the test gives it up to 3600 frames,
    // a minute of game time, before it asks the widget again.
    ASSERT_TRUE(RunUntil([] { return !AppCore::Network().IsAvailable(); }, 60 * 60));
    // Called by hand to make the widget decide anew. The count ended while the game was online and
    // does not run again on this screen.
    widget->SequenceEnded();
    EXPECT_FALSE(widget->GetObject().IsActiveSelf()) << "no ad can play, and the offer would mislead";
    Network::SetOffline(false);
    ASSERT_TRUE(RunUntil([] { return AppCore::Network().IsAvailable(); }, 60 * 60));
    widget->SequenceEnded();
    EXPECT_TRUE(widget->GetObject().IsActiveSelf());
    end->QuitButton_OnClicked();
    RunFrames(60);
}

TEST_F(RunScreens, TheCoinDoublerButtonIsBusyWhileItsPurchaseRunsComesBackWhenTurnedDownAndGivesWayOnceBought) {
    // Builds only the doubler with the groups it switches, so the button can be followed without a
    // run. The names in the component have to match the children below, because the helper that
    // reads them does not check for a missing one.
    const Ref<SceneObject> root = SpawnJson(R"({
        "margin": 0,
        "components": { "EndRunCoinDoubler": { "purchaseGroup": "offer", "buyButtonActiveVisuals": "offer/face",
                                               "buyButtonLoadingVisuals": "offer/loading", "ownedGroup": "owned" } },
        "children": { "owned": { "margin": 0 },
                      "offer": { "margin": 0, "children": { "face": { "margin": 0 }, "loading": { "margin": 0 } } } } })");
    RunFrames();
    const Ref<EndRunCoinDoubler> doubler = root->GetComponent<EndRunCoinDoubler>();
    const auto active = [&](std::string_view name) { return root->FindDescendant(name)->IsActiveSelf(); };
    // The argument says whether the doubler is already owned: false shows the offer with its buy
    // face, true, at the end of the test, only the owned mark.
    doubler->Initialize(false);
    EXPECT_TRUE(active("offer"));
    EXPECT_FALSE(active("owned"));
    EXPECT_TRUE(active("face"));
    EXPECT_FALSE(active("loading"));

    // The player turns the store's sheet down: the button comes back as it was.
    doubler->DoubleCoinsButton_Clicked();
    EXPECT_TRUE(active("face")) << "the button turns busy only after a frame";
    RunFrames();
    EXPECT_FALSE(active("face"));
    EXPECT_TRUE(active("loading"));
    ASSERT_TRUE(RunUntil([] { return StoreSheet::IsAsking(); }, 120));
    EXPECT_TRUE(active("loading")) << "busy while the store asks";
    // After a cancel the whole starting state has to return: face on, loading off, and still no
    // owned mark. Otherwise the player could not try the purchase again.
    StoreSheet::CancelOpen();
    ASSERT_TRUE(RunUntil([&] { return active("face"); }, 600));
    EXPECT_FALSE(active("loading"));
    EXPECT_TRUE(active("offer"));
    EXPECT_FALSE(active("owned"));

    // Bought: the offer gives way to the owned mark.
    doubler->DoubleCoinsButton_Clicked();
    ASSERT_TRUE(RunUntil([] { return StoreSheet::IsAsking(); }, 120));
    // Answers the second sheet with a purchase. Ownership is then asked from the widget's own
    // check too, so the test covers more than the visuals.
    StoreSheet::AnswerOpen(true);
    ASSERT_TRUE(RunUntil([&] { return active("owned"); }, 600));
    EXPECT_FALSE(active("offer"));
    EXPECT_TRUE(EndRunCoinWidget::OwnsCoinDoubler());
    RunFrames(120);

    doubler->Initialize(true);
    EXPECT_FALSE(active("offer"));
    EXPECT_TRUE(active("owned"));
}

TEST_F(RunScreens, AMultiplierGainWaitsForItsAnimationAndAnAbandonedOneNeverCallsBack) {
    // The shared top bar animates gains too; the test's own listeners stand in for it.
    if (const Ref<ITopBar> bar = UIManager::Instance()->TopBar()) {
        // The top bar registered itself as the owner of its listeners, and RemoveAll looks for
        // that owner. The interface pointer has to be cast across to Object to find it.
        AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(dynamic_cast<const Object*>(bar.Get()));
    }
    std::vector<std::string> calls;
    // Makes a step that writes its name when it calls back. The name is captured by value because
    // the callback runs long after this lambda has returned.
    const auto step = [&](std::string name) {
        return MakeShared<FlyingScoreMultiplierUIFeedback>(
            ScoreMultiplierType::PermanentMissionSetMultiplier, 1,
            Listener<>(&_listener, [&calls, name] { calls.push_back(name); }));
    };
    // Nobody animates it: it is done at once. The queue hears of it before the step calls back.
    UIFeedbackQueue queue;
    queue.OnDone.Add(&_listener, [&] { calls.push_back("done"); });
    queue.Enqueue(step("first"));
    queue.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "first"}));

    // Keeps the callback that the step hands over instead of calling it. The test thus decides
    // when the animation ends, and until then the queue must stay silent.
    Listener<> finish;
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(
        &_listener, [&](ScoreMultiplierType, int, Listener<> callback) { finish = callback; });
    calls.clear();
    queue.Enqueue(step("second"));
    queue.Execute();
    EXPECT_TRUE(calls.empty()) << "waits for the top bar's animation";
    finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "second"}));

    const Shared<FlyingScoreMultiplierUIFeedback> abandoned = step("abandoned");
    // Run directly and not through the queue, so no further done can appear. Executing stores this
    // step's callback in finish, and calling that after the dismissal must leave the list as it
    // was.
    abandoned->Execute();
    abandoned->Dismiss();
    finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "second"}));
    AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(&_listener);
}

TEST_F(RunScreens, TheHudHidesCoinsWhereTheModeSaysAndShowsAnEventMultiplierAboveOne) {
    const Shared<GameModeUIData> ui = GameModeInfo::Current()->Entry->UIData;
    ASSERT_TRUE(ui);
    // The mode's data is shared by the whole game, so the flag goes back to its old value on every
    // way out, including a failed ASSERT. The old value is taken here, before the test changes it.
    const ScopeExit restore([ui, shown = ui->ShowInRunCoins] { ui->ShowInRunCoins = shown; });
    StartRun();
    // Waits for the HUD and looks it up again on each call, because a death and a revive lie
    // between the two uses and the earlier ref must not be trusted to be the one on screen.
    const auto hud = [this] {
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Shown<GameScreen>()); }, 240));
        return Ref<SceneObject>(&Shown<GameScreen>()->GetObject());
    };
    const auto active = [](const Ref<SceneObject>& root, std::string_view name) {
        const Ref<SceneObject> object = root->FindDescendant(name);
        return object && object->IsActiveSelf();
    };
    Ref<SceneObject> root = hud();
    EXPECT_TRUE(active(root, "coins"));
    EXPECT_TRUE(active(root, "multiplierStar"));
    EXPECT_FALSE(active(root, "eventMultiplier"));

    // Shown again after a revive, the HUD reads both afresh.
    ui->ShowInRunCoins = false;
    // Changed while the old HUD is still up and read when it is shown again. A value above one
    // replaces the star with the event's own multiplier, here x3, while at one the star stands
    // alone.
    Runner().RunMultiplier().SetEventScoreMultiplier(3);
    const Ref<RunReviveScreen> revive = Die();
    ASSERT_TRUE(revive);
    revive->ReviveWithKeys();
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 600));
    root = hud();
    EXPECT_FALSE(active(root, "coins"));
    EXPECT_FALSE(active(root, "multiplierStar"));
    EXPECT_TRUE(active(root, "eventMultiplier"));
    EXPECT_EQ(root->FindDescendant("eventMultiplier")->GetComponentInChildren<TextLabel>()->Text(), "x3");
    // Put back to one so that the raised multiplier does not stay behind in the runner.
    Runner().RunMultiplier().SetEventScoreMultiplier(1);
}

TEST_F(RunScreens, TheHudShowsTheNextGoalAndSlidesItOutOnceReached) {
    StartRun();
    // The day's challenge brings goals of its own; this test follows its own alone.
    AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->Milestones().CleanupMilestones();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<GameScreen>()); }, 120));
    RunFrames(5);
    const Ref<MilestoneWidgetController> goal =
        Shown<GameScreen>()->GetObject().GetComponentInChildren<MilestoneWidgetController>();
    ASSERT_TRUE(goal);
    // The run starts with the rivals of the leaderboard and the tournament; these goals stand alone.
    MilestoneDictionary& milestones = AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->Milestones();
    milestones.CleanupMilestones();
    goal->UpdateNextMilestone();
    EXPECT_TRUE(goal->Hidden()) << "no goals left";

    RunSessionData& session = Runner().RunSessionData();
    // Targets are set from the points the run has at this moment, since it has already earned some
    // for its distance. Both goals are added in the same frame, so they lie exactly 200 points
    // apart.
    const auto milestone = [&](int64_t target) {
        auto record = MakeShared<Milestone>();
        record->Target = session.Points.Current.Value() + target;
        record->MilestoneType = MilestoneType::ScoreMilestone;
        milestones.AddMilestone(MilestoneProviderFactory::GetProvider(record, session));
    };
    milestone(100);
    milestone(300);
    goal->UpdateNextMilestone();
    EXPECT_FALSE(goal->Hidden());
    // Collects the labels below the goal in order. The last one is the number of points still
    // missing, which is why the checks read back().
    const auto texts = [&goal] {
        std::vector<std::string> shown;
        for (const Ref<TextLabel>& label : goal->GetObject().GetComponentsInChildren<TextLabel>()) {
            shown.push_back(label->Text());
        }
        return shown;
    };
    session.AddPoints(40);
    RunFrames();
    // Of 100 points 40 are earned, which leaves 60. The margin of 2 covers what the run adds by
    // itself in the frame.
    EXPECT_NEAR(std::stoi(texts().back()), 60, 2);
    session.AddPoints(60);
    RunSeconds(0.4f);
    EXPECT_FALSE(goal->Hidden()) << "still sliding out";
    RunSeconds(1);
    EXPECT_FALSE(goal->Hidden()) << "the next goal came in";
    const int left = std::stoi(texts().back());  // The run goes on earning points for its distance.
    // The second goal was 300 points from the start and 100 have been added, so at most 200 are
    // left. The lower bound allows for the distance run in the 1.4 seconds since.
    EXPECT_TRUE(left > 150 && left <= 200) << left;
    // At most 200 points were missing, so this always reaches the last goal. With none to follow,
    // the widget has to stay hidden after sliding out.
    session.AddPoints(200);
    RunSeconds(1.5f);
    EXPECT_TRUE(goal->Hidden());
}

TEST_F(RunScreens, TheCountdownMirrorsItsVariablesAndGrowsEachNumberWhileTimeStandsStill) {
    const Ref<SceneObject> object = SpawnJson(R"({ "components": {
        "CountdownWidget": { "labelCountdown": "group/number:TextLabel", "mainGroup": "group" } },
        "children": { "group": { "children": { "number": {
            "size": [800, 600], "components": { "TextLabel": { "text": "0" } } } } } } })");
    // The group starts switched off, so the label is found only when inactive objects are
    // included.
    const Ref<TextLabel> number = object->GetComponentInChildren<TextLabel>(Inactive::Include);
    const Ref<SceneObject> group = number->GetObject().Parent();
    RunFrames();
    EXPECT_FALSE(group->IsActiveSelf());
    // With time standing still, the growth seen below can only come from unscaled time. The scale
    // is global and has to go back to 1 before the test ends.
    FrameTime::SetScale(0);
    VariableProvider::SetBool(BoolVariableId::CountdownActive, true);
    for (const int n : {3, 2, 1}) {
        // Text, size and visibility are checked right after the set, with no frame in between: the
        // widget has to follow the variable at once and start each number again at the smallest
        // size.
        VariableProvider::SetInt(IntVariableId::PauseCountdown, n);
        EXPECT_TRUE(group->IsActiveSelf());
        EXPECT_EQ(number->Text(), std::to_string(n));
        EXPECT_FLOAT_EQ(number->FontSize(), CountdownWidget::MinCountdownTextSize);
        RunSeconds(0.4f);
        EXPECT_GT(number->FontSize(), CountdownWidget::MinCountdownTextSize);
        // The two waits add up to 0.8 seconds, by which each number has reached its full size,
        // within the second it would be shown for.
        RunSeconds(0.4f);
        EXPECT_FLOAT_EQ(number->FontSize(), CountdownWidget::MaxCountdownTextSize);
    }
    VariableProvider::SetBool(BoolVariableId::CountdownActive, false);
    VariableProvider::SetInt(IntVariableId::PauseCountdown, 0);
    FrameTime::SetScale(1);
    EXPECT_FALSE(group->IsActiveSelf());
}

TEST_F(RunScreens, TheMultiplierCountsUpDropsAtOnceAndEveryBoosterBlinkGetsItsWholeLength) {
    const Ref<SceneObject> object = SpawnJson(R"({ "components": {
        "TextLabel": {}, "ScoreMultiplierEffects": { "label": ".:TextLabel", "boosterBlinkingDuration": 1 } } })");
    const Ref<ScoreMultiplierEffects> effects = object->GetComponent<ScoreMultiplierEffects>();
    std::string builder;
    effects->Initialize(builder);
    CoreRunMultiplier& multiplier = Runner().RunMultiplier();
    // One tier with a booster of 10. Tier 1 adds it to the base of 1 and gives 11, and tier 0
    // leaves the base alone.
    multiplier.AssignScoreBoosterMultipliers({10});
    ASSERT_EQ(effects->DisplayedValue(), 1);

    multiplier.UpdateScoreBoosterTier(1);
    EXPECT_TRUE(effects->IsBlinking());
    // Half of the 2.5 seconds, so the shown value has to lie strictly between 1 and 11. After the
    // next wait 2.75 seconds have passed: the count is finished, and so is the blink of one
    // second.
    RunSeconds(1.25f);
    EXPECT_GT(effects->DisplayedValue(), 1);
    EXPECT_LT(effects->DisplayedValue(), 11) << "counts up over 2.5 s";
    EXPECT_EQ(object->GetComponent<TextLabel>()->Text(), "x" + std::to_string(effects->DisplayedValue()));
    RunSeconds(1.5f);
    EXPECT_EQ(effects->DisplayedValue(), 11);
    EXPECT_FALSE(effects->IsBlinking());

    // The next tier's blink starts from its beginning, not where the last one ended.
    multiplier.UpdateScoreBoosterTier(0);
    EXPECT_EQ(effects->DisplayedValue(), 1) << "a lower multiplier shows at once";
    multiplier.UpdateScoreBoosterTier(1);
    // Half of the one-second blink. Had the timer gone on from the last blink, which ran to its
    // end, the label would already have stopped.
    RunSeconds(0.5f);
    EXPECT_TRUE(effects->IsBlinking());

    // Switched off while blinking, the label can blink again once it is back.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(effects->IsBlinking());
    // The tier is already 1 here and the multiplier does not change. The call still has to start a
    // blink, which would fail if switching the object off had left the old one marked as running.
    multiplier.UpdateScoreBoosterTier(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(effects->IsBlinking());
    multiplier.UpdateScoreBoosterTier(0);
}

}  // namespace
}  // namespace Brantel::Vovezur
