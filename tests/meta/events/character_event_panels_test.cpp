/*
 * Sets the clock to a date with a known event, opens the daily event popup or a reward view, and
 * compares what is shown with the hunt model and the live-event data. The date decides which panel
 * the popup holds, so a test moves the clock and runs a second before it opens anything. Changes
 * to the hunt model or the event data are likewise made before opening, except for the skip, which
 * must update a panel already on screen. The last test needs no event and fills the courier widget
 * directly.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/character_event_panels.h"
#include "meta/events/live/screens/daily_event_pop_up_slice.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/screens/character_event_reward_info_widget.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "meta/rewards/screens/lootbox_reward_display.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

using Place = WordWeekendPanel::HuntCharacterPosition;

class CharacterEventPanelsTest : public Testing::EconomyFixture {
protected:
    // The view is the same for every `Panel`; the current event decides which one it contains.
    // Asking for a panel of another day finds nothing, which the callers assert against.
    template <class Panel>
    Ref<Panel> OpenDailyEvent() {
        NavigationManager::Instance().QueueNavigation(DailyEventPopUpSlice::ViewId);
        RunSeconds(1);
        return World::FindFirst<Panel>();
    }

    // Index 1 is the hunted courier, index 0 the one before, and 2 and 3 the two after. A place
    // without a courier gives "-".
    static std::vector<std::string> Row(const WordWeekendPanel& panel) {
        std::vector<std::string> row;
        for (const Place place : {Place::Previous, Place::Active, Place::Next, Place::Future}) {
            const auto info = panel.InfoAt(place);
            row.push_back(info ? info->CharacterId : "-");
        }
        return row;
    }
};

TEST_F(CharacterEventPanelsTest, TheWeekendRowShowsOnlyTheCouriersThatTheSetHasAroundTheHuntedOne) {
    // The second weekend of 2026 hunts nokomi, zuzka, a filler and tavrin.
    GoTo(At("2026-01-10T12:00:00Z"));
    RunSeconds(1);
    CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    // Brings the hunt up to date with the moved clock before its set is read.
    hunt.Refresh();
    const std::vector<std::string> set = hunt.GetCharacterSet();
    // The cases below index the set up to 3, so a shorter one has to stop the test here.
    ASSERT_EQ(set.size(), 4u);
    CharacterHuntModel& model = *Profile().CharacterHunt;

    struct Case {
        int word;
        std::vector<std::string> row;
        bool skips;
    };
    // Word 0 has nobody before it, word 2 has one courier left after it, and word 3 is the last.
    // The skip button goes only there, where no next courier is left to skip to.
    const std::vector<Case> cases{
        {0, {"-", set[0], set[1], set[2]}, true},
        {2, {set[1], set[2], set[3], "-"}, true},
        {3, {set[2], set[3], "-", "-"}, false},
    };
    for (const Case& test : cases) {
        // Written straight into the model while the popup is closed; each case then opens it anew
        // and closes it, so that the panel found belongs to this word.
        model.CurrentWordIndex = test.word;
        const Ref<WordWeekendPanel> panel = OpenDailyEvent<WordWeekendPanel>();
        ASSERT_TRUE(panel) << "word " << test.word;
        EXPECT_EQ(Row(*panel), test.row) << "word " << test.word;
        EXPECT_EQ(panel->GetObject().Find("hunt/actions/skip")->IsActiveSelf(), test.skips) << "word " << test.word;
        NavigationManager::QueueGoBack();
        RunSeconds(1);
    }
}

TEST_F(CharacterEventPanelsTest, ASkipForKeysMovesEveryCourierOnePlaceAndChargesTheSkipOnce) {
    GoTo(At("2026-01-10T12:00:00Z"));
    RunSeconds(1);
    Wallet().SetCurrency(CurrencyType::Keys, 10);
    const Ref<WordWeekendPanel> panel = OpenDailyEvent<WordWeekendPanel>();
    ASSERT_TRUE(panel);
    const std::vector<std::string> before = Row(*panel);
    panel->SkipCharacterHuntKeys();
    RunFrames(2);
    // One skip costs 3 of the 10 keys. Charging it twice would leave 4.
    EXPECT_EQ(Keys(), 7);
    EXPECT_EQ(Profile().CharacterHunt->CurrentWordIndex, 1);
    const std::vector<std::string> after = Row(*panel);
    EXPECT_EQ(after[0], before[1]) << "the hunted one is now the one before";
    EXPECT_EQ(after[1], before[2]) << "the next one is hunted";
    EXPECT_EQ(after[2], before[3]) << "the one after comes next";
    // Only the shown couriers' stages are in use: the one gone by went back to the free ones.
    EXPECT_EQ(panel->Infos().size(), 4u);
}

TEST_F(CharacterEventPanelsTest, ACourierDayWithoutAMultiplierSaysSoAndShowsNoCourier) {
    GoTo(At("2026-01-08T12:00:00Z"));
    RunSeconds(1);
    // Shows that the event has a multiplier until the loop empties it, so the errors below come
    // from that change.
    ASSERT_TRUE(AppManagers::LiveEvents().GetEventCharacterMultiplierData("characterThursday"));
    for (const Shared<RecurringLiveEventData>& occurrence :
         (*GameData().LiveEvents->Events.Find("characterThursday"))->RecurringData) {
        occurrence->Multipliers.clear();
    }
    // Both expectations must exist before the panel opens, since opening it is what logs the
    // errors.
    const Testing::ExpectError error("Thursday event: No multiplier found for event characterThursday!");
    // The event's name, which names the courier, says so as well.
    const Testing::ExpectError name("characterThursday event should have a character multiplier defined!");
    const Ref<CharacterThursdayPanel> panel = OpenDailyEvent<CharacterThursdayPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->EventMultiplier(), nullptr);
    // The stage itself is switched off, while the multiplier only has to be invisible, be it
    // through its own state or a parent's.
    EXPECT_FALSE(panel->GetObject().Find("stageBox/stage")->IsActiveSelf());
    EXPECT_FALSE(panel->GetObject().Find("stageBox/multiplier")->IsActiveInHierarchy());
}

TEST_F(CharacterEventPanelsTest, ABoxOfTheWeekendHuntNamesTheCourierWhoseNameWasSpelledOnce) {
    GoTo(At("2026-01-10T12:00:00Z"));
    RunSeconds(1);
    const std::vector<std::string> set = AppManagers::CharacterHunt().GetCharacterSet();
    ASSERT_GE(set.size(), 2u);
    CharacterHuntModel& model = *Profile().CharacterHunt;
    // Index 1 is the second courier of the set, which the widget shows counted from 1 as "#2".
    model.AddPendingCharacterRewards(1);

    struct Case {
        RewardOrigin origin;
        bool named;
    };
    // Only the weekend's own box takes the pending courier, and only once.
    for (const Case& test : {Case{RewardOrigin::Default, false}, Case{RewardOrigin::WordWeekend, true},
                             Case{RewardOrigin::WordWeekend, false}}) {
        const Shared<RewardItemData> reward = RewardItemData::FromCurrency(CurrencyType::Coins, 300);
        reward->LootBoxOriginalOrigin = DetailedRewardOrigin(test.origin);
        // The origin is set on the reward before the view opens. The first box, of default origin,
        // must leave the pending courier in place, or the second would have no one to name.
        GetSystem<RewardViewSystem>()->ShowGeneralRewardView({RewardDisplayContent::FromReward(reward, "mystery_box")},
                                                             nullptr);
        RunSeconds(0.5);
        const Ref<CharacterEventRewardInfoWidget> info = World::FindFirst<CharacterEventRewardInfoWidget>();
        EXPECT_EQ(info != nullptr, test.named);
        if (info) {
            const Ref<TextLabel> name = info->GetObject().Find("name")->GetComponent<TextLabel>();
            EXPECT_NE(name->Text().find("Zuzka"), std::string::npos) << name->Text();
            EXPECT_EQ(info->GetObject().Find("index")->GetComponent<TextLabel>()->Text(),
                      "<color=#FFE37AFF>#2</color> spelled!");
        }
        const Ref<GeneralRewardSlice> slice = World::FindFirst<GeneralRewardSlice>();
        ASSERT_TRUE(slice);
        const auto box = slice->CurrentDisplay().As<LootboxRewardDisplay>();
        // Press and release together open the box, which must take the courier's name off the
        // screen.
        box->OnPointerDown({});
        box->OnPointerUp({});
        EXPECT_FALSE(World::FindFirst<CharacterEventRewardInfoWidget>()) << "the open box hides it";
        // Closes the view so that the next pass does not find this box's widget or display.
        NavigationManager::QueueGoBack();
        RunSeconds(1);
    }
    // -1 means that no courier is pending: the weekend box used up the one entry.
    EXPECT_EQ(model.PeekNextPendingCharacterReward(), -1);
}

TEST_F(CharacterEventPanelsTest, TheCourierNameShowsAgainAfterABoxWithoutOne) {
    const Ref<SceneObject> object = SpawnJson(R"({"extends": "character_event_reward_info"})");
    CharacterEventRewardInfoWidget& info = *object->GetComponent<CharacterEventRewardInfoWidget>();
    const auto shown = [&object](const char* part) { return object->Find(part)->IsActiveSelf(); };

    // The empty name comes first on purpose. It hides the name and index, and the second call on
    // the same widget must switch them on again and put the fallback away.
    info.Populate("", 0);
    EXPECT_TRUE(shown("fallback"));
    EXPECT_FALSE(shown("index"));
    EXPECT_FALSE(shown("name"));

    info.Populate("Zuzka", 1);
    EXPECT_FALSE(shown("fallback"));
    EXPECT_TRUE(shown("index"));
    EXPECT_TRUE(shown("name"));
    EXPECT_EQ(object->Find("name")->GetComponent<TextLabel>()->Text(), "Zuzka");
}

}  // namespace
}  // namespace Brantel::Vovezur
