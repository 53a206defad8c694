/*
 * Installs generated calendars in the game data, moves the clock, and checks the resulting day
 * states, wallet amounts and popups. CalendarJson writes a definition, UseCalendars installs it,
 * and ProcessAt sets the time, processes the calendars and returns the instance, which Days
 * reduces to a short string for comparison. UseCalendars therefore has to run before ProcessAt.
 * Claims go through the manager or a popup's pay button, and the reward views they open must be
 * tapped through or dismissed before the next step. The deactivation, merge and schema tests build
 * their data directly and skip this path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_popup_slice.h"
#include "meta/events/calendars/screens/claim_missed_reward_slice.h"
#include "meta/events/calendars/screens/daily_reward_widget.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/single_reward_display.h"
#include "platform/assets/catalog.h"
#include "platform/base/type.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

// The kind is set to UTC explicitly, so a text without a zone, such as "2024-03-04" in the merge
// cases, is marked the same way as one ending in Z.
DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

/// A 7-day calendar of one coin reward a day, claimable for 20 keys or an ad, with a prize after `claims` days.
std::string CalendarJson(std::string_view id, std::string_view fields, int claims = 5) {
    // Days are numbered from 1 here but claimed by an index from 0. Day n pays n * 100 coins, so
    // the amount shows which day was paid: index 4 is day 5 and pays 500.
    std::string days;
    for (int day = 1; day <= 7; ++day) {
        days += fmt::format(R"({}{{"day":{},"rewards":[{{"reward":{{"type":"Currency","id":"Coins","value":{}}}}}]}})",
                            day == 1 ? "" : ",", day, day * 100);
    }
    // The text in `fields` is pasted in as it stands with a comma after it, so it must hold at
    // least one JSON member and no trailing comma. The prize lists no main pool, so what it pays
    // is the fallback of 5 keys.
    return fmt::format(R"({{"id":"{}","durationDays":7,"adsClaimCap":2,{},"rewardDays":[{}],
        "megaReward":{{"totalClaimsToUnlock":{},"fallbackReward":{{"type":"Currency","id":"Keys","value":5}}}},
        "pastRewardClaimCost":{{"currencyType":"Keys","value":20}},
        "pastRewardAdsCost":{{"currencyType":"None","adPlacement":"MissedCalendarReward"}}}})",
                       id, fields, days, claims);
}

/// The days' states in one text: "uuuLLLL" for three unclaimed days and four locked ones, "c" for a claimed day.
std::string Days(const CalendarInstanceData& instance) {
    std::string text;
    for (const Shared<CalendarRewardStateData>& day : instance.DailyRewardStates) {
        text += day->Status == CalendarRewardStatus::Claimed     ? 'c'
                : day->Status == CalendarRewardStatus::Unclaimed ? 'u'
                                                                 : 'L';
    }
    return text;
}

// Keeps no state of its own: the helpers work on the app's managers, the profile and the loaded
// game data, so a change made by one helper is seen by the next.
class CalendarTest : public Testing::EconomyFixture {
protected:
    static CalendarManager& Calendars() { return AppManagers::Calendars(); }
    static CalendarModel& Model() { return *Profile().Calendar; }

    /// The game data's calendars, in place of the authored ones, and a fresh model.
    void UseCalendars(std::initializer_list<std::string> calendars) {
        std::string list;
        for (const std::string& calendar : calendars)
            list += (list.empty() ? "" : ",") + calendar;
        GameData().Calendars = Read<CalendarDataCollection>(fmt::format(R"({{"calendars":[{}]}})", list));
        // The rolling test installs the id "week" once per case. Without this, the record that
        // "week" was already given would carry over from one case to the next.
        Calendars().ClearActivations();
    }

    // The clock has to move before the processing, which decides by the current time what to give,
    // open or remove. The result is empty when the calendar is not held, and `now` may lie before
    // the time of an earlier call.
    Shared<CalendarInstanceData> ProcessAt(std::string_view now, std::string_view id = "week") {
        GoTo(At(now));
        Calendars().ProcessCalendars();
        return Calendars().GetCalendar(id);
    }

    // `day` is the index from 0. Claiming through the manager takes no payment even with
    // LateCurrency: the missed-day popup test claims this way and still has its 50 keys. The price
    // is charged by the popup.
    void Claim(const Shared<CalendarInstanceData>& instance, int day, CalendarClaimMethod method) {
        Calendars().ClaimDailyGift(instance, day, method);
        // Gives the reward view time to be requested. Dismissing at once could find nothing
        // showing or loading, end its loop, and leave the view to open over the next step.
        RunSeconds(0.5);
        DismissRewardViews();
    }

    /// As a player does: each reward is tapped once it shows, so that the claim's last-view callback runs.
    void TapThroughRewardViews() {
        RunSeconds(0.5);
        // The view is looked up again on each pass, as a tap may have closed it. Ten passes are
        // the limit, so a view that stays open cannot hang the test.
        for (int step = 0; step < 10; ++step) {
            const Ref<GeneralRewardSlice> view = World::FindFirst<GeneralRewardSlice>();
            if (!view) break;
            RunSeconds(2);
            // A display of another kind is left alone and just uses up the pass.
            if (const auto single = view->CurrentDisplay().As<SingleRewardDisplay>()) single->Tap();
            RunSeconds(1);
        }
    }

    /// Opens each day's tooltip in turn and says where it was made: 'R' at the anchor that opens it to the right, 'L'
    /// to the left, 'c' at the centre one, '-' nowhere.
    std::string TooltipAnchors(const CalendarPopupSlice& popup) {
        // One letter per tile in day order, so "RccLRcc" is a grid of four columns: indexes 0 and
        // 4 stand in the first, index 3 in the last, and index 6 in the third, which is no edge.
        std::string anchors;
        for (const Ref<DailyRewardWidget>& tile : popup.DayTiles()) {
            tile->ShowTooltip();
            // Looks right after ShowTooltip, before a frame has run, so inactive objects are
            // searched too. A tile without the named anchor counts as not holding the tooltip
            // there.
            const auto holdsTooltip = [&](std::string_view anchor) {
                const Ref<SceneObject> found = tile->GetObject().Find(fmt::format("face/{}", anchor));
                return found && found->GetComponentInChildren<TooltipView>(Inactive::Include);
            };
            anchors += holdsTooltip("rightTooltipAnchor")  ? 'R'
                       : holdsTooltip("leftTooltipAnchor") ? 'L'
                       : holdsTooltip("tooltipAnchor")     ? 'c'
                                                           : '-';
            RunFrames(2);
        }
        return anchors;
    }

    // Closes the reward views by going back instead of tapping. A view that is still loading
    // counts as well, and the second before each GoBack lets it arrive; 20 steps bound the wait.
    void DismissRewardViews() {
        for (int step = 0;
             step < 20 && NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView);
             ++step) {
            RunSeconds(1);
            NavigationManager::Instance().GoBack();
        }
    }
};

// Index 0 is 1 March and index 6 is 7 March, so the seven days are over at midnight on 8 March.
constexpr auto kStatic = R"("type":"Static","startTime":"2024-03-01T00:00:00Z")";
// The cutoff caps the start: given on 6 March, the calendar still counts its days from 4 March.
constexpr auto kRolling = R"("type":"Rolling","startTime":"2024-03-01T00:00:00Z","cutoffDate":"2024-03-04T00:00:00Z")";
// The cutoff is months away, so that the start hour of 10:00 alone decides the outcome.
constexpr auto kRollingAtTen =
    R"("type":"Rolling","startTime":"2024-03-01T10:00:00Z","cutoffDate":"2024-12-01T00:00:00Z")";

TEST_F(CalendarTest, ACalendarIsGivenOnItsFirstDaysOnceAndOpensItsDaysAsTheUtcDaysPass) {
    UseCalendars({CalendarJson("week", kStatic)});
    // First given on its third day, the calendar opens with the two earlier days already missed
    // but still claimable, and index 2 as today's gift.
    Shared<CalendarInstanceData> week = ProcessAt("2024-03-03T09:00:00Z");
    ASSERT_TRUE(week);
    EXPECT_EQ(Days(*week), "uuuLLLL");
    EXPECT_EQ(CalendarManager::GetDailyGiftIndex(week), 2);
    EXPECT_FALSE(CalendarManager::IsDailyGiftCollected(week));
    // Today's gift is free; a missed day costs its keys, and an ad while the cap allows one.
    EXPECT_EQ(Calendars().GetUnclaimedRewardCost(*week, 2), std::vector<Currency>{Currency()});
    // Two ways to pay for a missed day: the 20 keys, or an ad while none has been watched.
    EXPECT_EQ(Calendars().GetUnclaimedRewardCost(*week, 0).size(), 2u);
    // Sets the count straight to the calendar's cap of 2, which takes the ad off the list and
    // leaves the keys.
    week->WatchedAdsCount = 2;
    EXPECT_EQ(Calendars().GetUnclaimedRewardCost(*week, 0), std::vector<Currency>{Currency(CurrencyType::Keys, 20)});

    // The next UTC day opens at midnight.
    EXPECT_EQ(Days(*ProcessAt("2024-03-03T23:59:00Z")), "uuuLLLL");
    // One minute later index 3 opens. The days before it stay unclaimed and are not locked again.
    EXPECT_EQ(Days(*ProcessAt("2024-03-04T00:00:00Z")), "uuuuLLL");

    // Removed once its window is over, and never given again.
    EXPECT_FALSE(ProcessAt("2024-03-08T00:00:01Z"));
    // Wipes the record of calendars already given, so that the refusal below can come only from
    // the window being over and not from that record.
    Model().AssignedCalendars.Clear();
    EXPECT_FALSE(ProcessAt("2024-03-08T12:00:00Z")) << "not given after its seventh day";
}

TEST_F(CalendarTest, ARollingCalendarStartsOnTheDayItIsGivenButNoLaterThanItsCutoff) {
    struct Case {
        const char* now;
        const char* start;
        const char* days;
    };
    // Given on 3 March, the calendar starts that day with one day open. On 6 March the start is
    // held at the cutoff of 4 March, so the 4th, 5th and 6th are open. On 8 March nothing is
    // given, although seven days from the cutoff would run until 11 March.
    for (const auto& [now, start, days] :
         {Case{"2024-03-03T08:00:00Z", "2024-03-03 00:00", "uLLLLLL"},
          Case{"2024-03-06T08:00:00Z", "2024-03-04 00:00", "uuuLLLL"}, Case{"2024-03-08T08:00:00Z", "none", ""}}) {
        UseCalendars({CalendarJson("week", kRolling)});
        const Shared<CalendarInstanceData> week = ProcessAt(now);
        // "none" stands for a missing instance, so that both outcomes fit one comparison; the day
        // states are compared only when there is an instance.
        EXPECT_EQ(week ? week->StartTime.ToString("yyyy-MM-dd HH:mm") : "none", start) << now;
        if (week) EXPECT_EQ(Days(*week), days) << now;
    }
}

// A rolling start later in the day waits for its hour instead of being given and removed in one pass; and a clock set
// back before an instance's start keeps the instance.
TEST_F(CalendarTest, ACalendarThatHasNotBegunIsNeitherGivenNorLost) {
    UseCalendars({CalendarJson("week", kRollingAtTen)});
    EXPECT_FALSE(ProcessAt("2024-03-05T08:00:00Z"));
    // The id must not be recorded while the calendar waits, or it would count as already given
    // when its hour comes.
    EXPECT_FALSE(Model().AssignedCalendars.Contains("week"));
    // Two hours after the daily start the instance is dated 10:00, the calendar's own hour, and
    // not the noon at which it was given.
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-05T12:00:00Z");
    ASSERT_TRUE(week);
    EXPECT_EQ(week->StartTime.ToString("yyyy-MM-dd HH:mm"), "2024-03-05 10:00");
    EXPECT_EQ(Days(*week), "uLLLLLL");
    EXPECT_TRUE(ProcessAt("2024-03-05T09:00:00Z")) << "a clock set back";
    EXPECT_TRUE(ProcessAt("2024-03-06T12:00:00Z"));
}

// A day's gift and the prize reach the disk with the calendar's record of their claims: written one by one, a kill
// between the two paid a day twice, or kept the prize's claim and lost the prize.
TEST_F(CalendarTest, AClaimReachesTheDiskWithWhatItPays) {
    // With one claim needed, the single gift below already unlocks the prize, and both payouts can
    // be watched in one test.
    UseCalendars({CalendarJson("week", kStatic, /*claims=*/1)});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-05T12:00:00Z");
    const std::vector<const ModelBase*> models{Profile().Wallet.Get(), Profile().Calendar.Get()};
    // Calls the manager directly, without the Claim helper, so that the watched action is the
    // claim alone and not the frames and view dismissals that follow it.
    ExpectWrittenTogether(models, [&] { Calendars().ClaimDailyGift(week, 4, CalendarClaimMethod::Regular); });
    DismissRewardViews();
    ExpectWrittenTogether(models, [&] { Calendars().ClaimMegaReward(week); });
    DismissRewardViews();
    EXPECT_EQ(week->MegaRewardStatus, CalendarRewardStatus::Claimed);
}

TEST_F(CalendarTest, ADayIsPaidOnceAndTheFifthClaimUnlocksThePrizeAgainAfterItWasTaken) {
    UseCalendars({CalendarJson("week", kStatic)});
    Shared<CalendarInstanceData> week = ProcessAt("2024-03-05T12:00:00Z");
    const int coins = Coins();
    // On 5 March indexes 0 to 4 are open. The first claim pays 500, the second finds the day
    // taken, and index 6 is still locked, so the total rises by 500 and not by 1000 or 1700.
    Claim(week, 4, CalendarClaimMethod::Regular);
    Claim(week, 4, CalendarClaimMethod::Regular);
    Claim(week, 6, CalendarClaimMethod::Regular);
    EXPECT_EQ(Coins(), coins + 500) << "today's gift once, and nothing for a locked day";
    Claim(week, 0, CalendarClaimMethod::LateAds);
    EXPECT_EQ(week->WatchedAdsCount, 1);
    // With index 4 and the ad claim of index 0, these three make five claims, the number that
    // unlocks the prize. The instance is still not complete, since two days are locked and the
    // prize is not taken.
    for (int day : {1, 2, 3})
        Claim(week, day, CalendarClaimMethod::LateCurrency);
    EXPECT_EQ(Days(*week), "cccccLL");
    EXPECT_EQ(week->MegaRewardStatus, CalendarRewardStatus::Unclaimed);
    EXPECT_FALSE(week->IsCompleted());

    const int keys = Keys();
    Calendars().ClaimMegaReward(week);
    DismissRewardViews();
    EXPECT_EQ(Keys(), keys + 5);
    EXPECT_EQ(week->MegaRewardStatus, CalendarRewardStatus::Claimed);
    {
        // The scope limits the expected error to this one call. The refused claim has to log it
        // and leave the keys as they were.
        Testing::ExpectError error("claim a mega-reward before");
        Calendars().ClaimMegaReward(week);
    }
    EXPECT_EQ(Keys(), keys + 5);

    // A later day's claim earns the prize again; with every day and the prize taken, the calendar is done and goes.
    Shared<CalendarInstanceData> later = ProcessAt("2024-03-07T12:00:00Z");
    // The sixth claim moves the prize from Claimed back to Unclaimed, which is why it can be
    // collected a second time after the seventh.
    Claim(later, 5, CalendarClaimMethod::Regular);
    EXPECT_EQ(later->MegaRewardStatus, CalendarRewardStatus::Unclaimed);
    Claim(later, 6, CalendarClaimMethod::Regular);
    Calendars().ClaimMegaReward(later);
    DismissRewardViews();
    EXPECT_TRUE(later->IsCompleted());
    // The window would last until midnight, so at 13:00 it is the completion, not the date, that
    // removes the calendar.
    EXPECT_FALSE(ProcessAt("2024-03-07T13:00:00Z"));
}

TEST_F(CalendarTest, TheUnclaimedStreakEndsAtTodaysGiftOrJustBeforeIt) {
    UseCalendars({CalendarJson("week", kStatic)});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-04T12:00:00Z");
    Claim(week, 2, CalendarClaimMethod::LateCurrency);
    ASSERT_EQ(Days(*week), "uucuLLL");
    // Today is index 3. With true the claimed day at index 2 cuts the streak down to today alone;
    // with false the result is 2, as many as the unclaimed days before index 2.
    EXPECT_EQ(CalendarManager::UnclaimedRewardsStreak(week, true), 1);
    EXPECT_EQ(CalendarManager::UnclaimedRewardsStreak(week, false), 2);
}

TEST_F(CalendarTest, TheDeactivationWaitsForAnUnclaimedPrizeThroughTheSunset) {
    CalendarInstanceData week;
    week.EndTime = At("2024-03-08T00:00:00Z");
    week.SunsetPeriodInSeconds = 86400;
    // The sunset is 86400 seconds, one day, and is added to the end only while the prize is
    // unlocked and not taken: 8 March becomes 9 March. A locked or claimed prize leaves the end as
    // it is.
    for (const auto [status, deactivation] : {std::pair{CalendarRewardStatus::Unclaimed, "2024-03-09"},
                                              std::pair{CalendarRewardStatus::Locked, "2024-03-08"},
                                              std::pair{CalendarRewardStatus::Claimed, "2024-03-08"}}) {
        week.MegaRewardStatus = status;
        EXPECT_EQ(week.DeactivationDate().ToString("yyyy-MM-dd"), deactivation) << EnumName(status);
    }
    // Only the date counts, not the hour: with a claim date of 23:00 the day is already the daily
    // gift at 00:00, and stops being it at the next midnight.
    CalendarRewardStateData day;
    day.ClaimDate = At("2024-03-05T23:00:00Z");
    EXPECT_TRUE(day.IsDailyGift(At("2024-03-05T00:00:00Z")));
    EXPECT_TRUE(day.IsDailyGift(At("2024-03-05T23:59:59Z")));
    EXPECT_FALSE(day.IsDailyGift(At("2024-03-06T00:00:00Z")));
}

// The cloud's copy: a calendar only it holds is taken, a later start that has begun replaces ours, and one of the same
// start gives each day its furthest state; days that cannot be matched up stay as they are.
TEST_F(CalendarTest, AMergeKeepsTheFurthestStateOfEachDay) {
    // Builds an instance from the letters that Days writes, so that input and expected result read
    // alike. Day k is dated k days after the start.
    const auto instance = [](std::string_view start, std::string_view days, int ads = 0) {
        auto result = MakeShared<CalendarInstanceData>();
        result->StartTime = At(start);
        result->WatchedAdsCount = ads;
        for (size_t k = 0; k < days.size(); ++k) {
            auto day = MakeShared<CalendarRewardStateData>();
            day->Index = static_cast<int>(k);
            day->Status = days[k] == 'c'   ? CalendarRewardStatus::Claimed
                          : days[k] == 'u' ? CalendarRewardStatus::Unclaimed
                                           : CalendarRewardStatus::Locked;
            day->ClaimDate = result->StartTime.AddDays(static_cast<double>(k));
            result->DailyRewardStates.push_back(day);
        }
        return result;
    };
    // Decides which starts have begun: 9 March has, so that copy replaces ours, while 11 March has
    // not, so ours stays.
    const DateTime now = At("2024-03-10T12:00:00Z");
    struct Case {
        const char* name;
        Shared<CalendarInstanceData> mine;
        Shared<CalendarInstanceData> theirs;
        const char* days;
        int ads;
    };
    // For the same start, "ucuuLLL" and "cuuuuLL" combine index by index to "ccuuuLL", and the ads
    // are the larger of 1 and 2, not their sum. In the last case seven days meet eight, so the
    // days stay ours, yet the ad count still rises to 2.
    const Case cases[] = {
        {"only theirs", nullptr, instance("2024-03-04", "cuuLLLL"), "cuuLLLL", 0},
        {"theirs began later", instance("2024-03-04", "cccuLLL"), instance("2024-03-09", "cuLLLLL"), "cuLLLLL", 0},
        {"theirs begins tomorrow", instance("2024-03-04", "cccuLLL"), instance("2024-03-11", "uLLLLLL"), "cccuLLL", 0},
        {"theirs began earlier", instance("2024-03-09", "cuLLLLL"), instance("2024-03-04", "ccccccc"), "cuLLLLL", 0},
        {"the same start", instance("2024-03-04", "ucuuLLL", 1), instance("2024-03-04", "cuuuuLL", 2), "ccuuuLL", 2},
        {"days of another build", instance("2024-03-04", "uuuLLLL"), instance("2024-03-04", "cccLLLLL", 2), "uuuLLLL",
         2},
    };
    for (const Case& test : cases) {
        CalendarModel mine;
        CalendarModel theirs;
        if (test.mine) mine.CalendarInstances.Set("week", test.mine);
        theirs.CalendarInstances.Set("week", test.theirs);
        // Each side records a different id, and the merged record must hold both, so that a
        // calendar given on either side is not given again.
        mine.AssignedCalendars.Set("old", true);
        theirs.AssignedCalendars.Set("week", true);
        MergeCalendars(mine, theirs, now);
        const Shared<CalendarInstanceData> merged = mine.GetById("week");
        ASSERT_TRUE(merged) << test.name;
        EXPECT_EQ(Days(*merged), test.days) << test.name;
        EXPECT_EQ(merged->WatchedAdsCount, test.ads) << test.name;
        EXPECT_EQ(mine.AssignedCalendars.Keys(), (std::vector<std::string>{"old", "week"})) << test.name;
    }
}

// A second tap on a missed day's pay button, once the day was claimed elsewhere, takes nothing.
TEST_F(CalendarTest, TheMissedDayPopupChargesOnlyForAClaimableDay) {
    UseCalendars({CalendarJson("week", kStatic)});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-05T12:00:00Z");
    Wallet().SetCurrency(CurrencyType::Keys, 50);
    auto info = MakeShared<ClaimMissedRewardStateInfo>();
    info->Index = 0;
    info->CalendarInstanceData = week;
    info->Rewards = CalendarManager::GetValidRewards(week->DailyRewardStates[0]->Rewards);
    // The prices are taken while the day is still unclaimed, so the popup goes on offering them
    // after the day is claimed behind it.
    info->SkipPrices = Calendars().GetUnclaimedRewardCost(*week, 0);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiClaimCalendarRewardView, info);
    RunSeconds(1.5);
    const Ref<ClaimMissedRewardSlice> popup = World::FindFirst<ClaimMissedRewardSlice>();
    ASSERT_TRUE(popup);
    const Ref<SceneObject> pay = popup->GetObject().FindDescendant("payButton");
    ASSERT_TRUE(pay);
    // Takes the day while the popup is open. A charge by the button afterwards would leave 30 of
    // the 50 keys.
    Claim(week, 0, CalendarClaimMethod::LateCurrency);
    pay->GetComponent<SimpleButton>()->OnClick();
    RunSeconds(1);
    EXPECT_EQ(Keys(), 50);
    EXPECT_EQ(Days(*week), "cuuuuLL");
}

// A missed day whose rewards come to nothing still closes its popup once paid for, as the empty reward view closes.
TEST_F(CalendarTest, TheMissedDayPopupClosesAfterADayThatGaveNothing) {
    std::string json = CalendarJson("week", kStatic);
    const std::string firstDay = R"({"day":1,"rewards":[{"reward":{"type":"Currency","id":"Coins","value":100}}]})";
    // Stops here if CalendarJson's wording changes; otherwise replace would throw on a position of
    // npos.
    ASSERT_NE(json.find(firstDay), std::string::npos);
    json.replace(json.find(firstDay), firstDay.size(), R"({"day":1,"rewards":[]})");
    UseCalendars({json});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-05T12:00:00Z");
    Wallet().SetCurrency(CurrencyType::Keys, 50);
    auto info = MakeShared<ClaimMissedRewardStateInfo>();
    info->Index = 0;
    info->CalendarInstanceData = week;
    info->SkipPrices = Calendars().GetUnclaimedRewardCost(*week, 0);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiClaimCalendarRewardView, info);
    RunSeconds(1.5);
    const Ref<ClaimMissedRewardSlice> popup = World::FindFirst<ClaimMissedRewardSlice>();
    ASSERT_TRUE(popup);
    popup->GetObject().FindDescendant("payButton")->GetComponent<SimpleButton>()->OnClick();
    RunSeconds(2);
    // The button takes the 20 keys once, leaving 30, and the day counts as claimed although it
    // paid nothing.
    EXPECT_EQ(Keys(), 30);
    EXPECT_EQ(Days(*week)[0], 'c');
    EXPECT_FALSE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiClaimCalendarRewardView));
    EXPECT_FALSE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiGeneralRewardView));
}

// The arrow points at today's gift while it waits, then at the oldest missed day, and goes once nothing waits;
// tooltips open away from the grid's edges.
TEST_F(CalendarTest, TheArrowLeadsFromTodaysGiftToTheOldestMissedDayAndThePopupClosesWithTheCalendar) {
    UseCalendars({CalendarJson("week", kStatic)});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-03T12:00:00Z");
    ASSERT_EQ(Days(*week), "uuuLLLL");
    Wallet().SetCurrency(CurrencyType::Keys, 100);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiCalendarPopupView,
                                                  MakeShared<CalendarStateInfo>(week));
    RunSeconds(1.5);
    const Ref<CalendarPopupSlice> popup = World::FindFirst<CalendarPopupSlice>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->DayTiles().size(), 7u);
    const Ref<SceneObject> arrow = popup->GetObject().FindDescendant("claimArrow");
    ASSERT_TRUE(arrow);
    const Ref<TextLabel> text = arrow->FindDescendant("text")->GetComponent<TextLabel>();
    // There is one arrow object, moved under the tile it points at, so it must be both active and
    // a descendant of that tile.
    const auto pointsAt = [&](int day) {
        return arrow->IsActiveSelf() && arrow->IsDescendantOf(popup->DayTiles()[day]->GetObject());
    };
    EXPECT_TRUE(pointsAt(2));
    EXPECT_EQ(text->Text(), Translate("ui.common.claimUpperCase"));

    // The views are tapped through instead of dismissed, because the claim's last callback has to
    // run before the arrow is checked.
    Calendars().ClaimDailyGift(week, 2, CalendarClaimMethod::Regular);
    TapThroughRewardViews();
    EXPECT_TRUE(pointsAt(0)) << "the oldest missed day, once today's gift is taken";
    EXPECT_EQ(text->Text(), Translate("ui.common.catch_up"));

    Calendars().ClaimDailyGift(week, 0, CalendarClaimMethod::LateCurrency);
    TapThroughRewardViews();
    Calendars().ClaimDailyGift(week, 1, CalendarClaimMethod::LateCurrency);
    TapThroughRewardViews();
    ASSERT_EQ(Days(*week), "cccLLLL");
    EXPECT_FALSE(arrow->IsActiveSelf());

    // A tooltip is made at its anchor: the first column's opens to the right, the last column's to the left.
    EXPECT_EQ(TooltipAnchors(*popup), "RccLRcc") << "seven days on four columns";

    // Three claims fall short of the five for the prize, so there is no sunset and this is the
    // calendar's plain end. No processing is called by hand: running the frames must be enough to
    // close the popup.
    GoTo(week->DeactivationDate());
    RunSeconds(1.5);
    EXPECT_FALSE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiCalendarPopupView));
}

// The edges are those of the grid as it is laid out, so a grid of another width keeps its tooltips inside the popup.
TEST_F(CalendarTest, TooltipsOpenAwayFromTheEdgesOfTheGridThatHoldsTheDays) {
    // The template changes nothing but the column count, and the view below refers to it by name.
    // Both must be in the catalog before the navigation asks for the view.
    Catalog::AddInline("test_calendar_three_columns", "template",
                       R"({"extends": "slice_calendar_popup", "overrides": {"grid": {"GridLayout.columns": 3}}})");
    Catalog::AddInline("test_calendar_three_columns_view", "asset",
                       R"({"extends": "kit/popup_view", "slice": "test_calendar_three_columns"})");
    UseCalendars({CalendarJson("week", kStatic)});
    const Shared<CalendarInstanceData> week = ProcessAt("2024-03-01T12:00:00Z");
    Claim(week, 0, CalendarClaimMethod::Regular);
    ASSERT_EQ(Days(*week), "cLLLLLL");
    NavigationManager::Instance().QueueNavigation("test_calendar_three_columns_view",
                                                  MakeShared<CalendarStateInfo>(week));
    RunSeconds(1.5);
    const Ref<CalendarPopupSlice> popup = World::FindFirst<CalendarPopupSlice>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->DayTiles().size(), 7u);
    // With three columns, indexes 0, 3 and 6 are in the first and 2 and 5 in the last. Index 6
    // opened at the centre on four columns and opens to the right here.
    EXPECT_EQ(TooltipAnchors(*popup), "RcLRcLR") << "seven days on three columns";
}

TEST(CalendarData, AMegaRewardNeedsACandidateAFallbackAndAClaimToUnlock) {
    // Joins path and message into one text, so a case can look for a property's name whether the
    // validator puts it in the one or the other.
    const auto violations = [](std::string_view json) {
        std::vector<std::string> found;
        for (const JsonSchemaViolation& violation : JsonSchemaValidator::Validate(
                 *JsonSchemaGenerator::Generate(TypeOf<MegaReward>()), JsonApi::DeserializeDom(json))) {
            found.push_back(violation.Path + ": " + violation.Message);
        }
        return found;
    };
    constexpr auto kKeys = R"({"type":"Currency","id":"Keys","value":5})";
    // The valid form comes first, with the smallest accepted count of 1. It shows that the cases
    // below fail for the one thing each of them breaks.
    EXPECT_THAT(
        violations(fmt::format(R"({{"totalClaimsToUnlock":1,"mainRewardPool":[{0}],"fallbackReward":{0}}})", kKeys)),
        testing::IsEmpty());
    const struct {
        std::string json;
        const char* violation;
    } cases[] = {
        {fmt::format(R"({{"totalClaimsToUnlock":5,"mainRewardPool":[],"fallbackReward":{0}}})", kKeys),
         "mainRewardPool"},
        {fmt::format(R"({{"totalClaimsToUnlock":5,"mainRewardPool":[{0}]}})", kKeys), "fallbackReward"},
        {fmt::format(R"({{"totalClaimsToUnlock":0,"mainRewardPool":[{0}],"fallbackReward":{0}}})", kKeys),
         "totalClaimsToUnlock"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(violations(test.json), testing::Contains(testing::HasSubstr(test.violation))) << test.json;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
