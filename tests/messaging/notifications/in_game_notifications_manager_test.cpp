/*
 * Checks the store of in-game notification records and the badge rules that fill it: how path
 * filters match, when changes are broadcast, and how records are renewed, seen, ordered and
 * dropped. Changes are gathered up and broadcast on the next frame, so the tests alternate manager
 * calls with RunFrames and read a counter that listens to OnChange. The gather pass first concerns
 * itself with what the store already holds and also runs the declared rules, among them one that
 * these tests declare for themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_managers.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum UINotificationType;

/// The booted game, its store emptied, with a count of the broadcasts.
class InGameNotificationsManagerTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The mail badges follow the mailbox's fetches, which would land here at any frame.
        AppManagers::MailBox().OnMailsUpdated.RemoveAll(&Manager());
        Store().CurrentNotifications.clear();
        // The listener is registered under the fixture's own object and raises the fixture's
        // count.
        Manager().OnChange.Add(&_counter, [this] { ++_broadcasts; });
        // Lets what the set-up changed be broadcast now. The count is reset only afterwards, so
        // each test starts from zero.
        RunFrames(1);
        _broadcasts = 0;
    }

    static InGameNotificationsManager& Manager() { return AppManagers::InGameNotifications(); }
    static InGameNotificationsModel& Store() { return *Profile().InGameNotifications; }
    static DateTime Tomorrow() { return DateTime::Utc(2025, 1, 16); }
    // Lists the paths in the order in which the manager returns the records, so the tests can
    // check that order too.
    std::vector<std::string> Paths(std::string_view filter, bool includeSeen = false) {
        std::vector<std::string> paths;
        for (const auto& record : Manager().GetNotifications(filter, includeSeen)) {
            paths.push_back(record->Path);
        }
        return paths;
    }

    Object _counter;
    int _broadcasts = 0;
};

TEST_F(InGameNotificationsManagerTest, AFilterMatchesItsNodeAndWhatLiesBelowByWholeParts) {
    // The first path is stored in its mixed case but matched without regard to case. The second
    // shares its beginning with me.characters, yet is a different part and must not match it.
    for (const char* path : {"ME.Characters.c1", "me.charactersMain", "me.boards.b1"}) {
        Manager().AddOrUpdateNotification(path, Gift, Tomorrow());
    }
    // The lookup for an existing record also reaches below the path, so this finds the Gift at
    // ME.Characters.c1, renews it and adds nothing. The Calendar one further down has no such
    // match and becomes the fourth record.
    Manager().AddOrUpdateNotification("me.characters", Gift, Tomorrow());
    EXPECT_EQ(Store().CurrentNotifications.size(), 3u) << "a record below of the same type was renewed instead";
    Manager().AddOrUpdateNotification("me.characters", Calendar, Tomorrow());
    EXPECT_EQ(Paths("me.characters"), (std::vector<std::string>{"ME.Characters.c1", "me.characters"}));
    EXPECT_EQ(Paths("me"),
              (std::vector<std::string>{"ME.Characters.c1", "me.charactersMain", "me.boards.b1", "me.characters"}));
    EXPECT_TRUE(Paths("", true).empty()) << "an empty filter matches nothing";
    // Searching by type uses the same matching, so the node's name leads to the record below it.
    EXPECT_EQ(Manager().GetNotification("me.characters", Gift)->Path, "ME.Characters.c1");
    EXPECT_FALSE(Manager().GetNotification("me.characters", Sale));
}

TEST_F(InGameNotificationsManagerTest, ChangesInOneFrameBroadcastOnceOnTheNext) {
    for (int index = 0; index < 10; ++index) {
        Manager().AddOrUpdateNotification(InGameNotificationsHelper::MissionCompletedNotification(index), Generic,
                                          Tomorrow());
    }
    EXPECT_EQ(_broadcasts, 0);
    RunFrames(1);
    EXPECT_EQ(_broadcasts, 1);
    // Without further changes, more frames bring no further broadcast.
    RunFrames(3);
    EXPECT_EQ(_broadcasts, 1);

    Manager().GatherNotifications();
    RunFrames(2);
    // The total is 2: one for the ten additions and one for the whole pass.
    EXPECT_EQ(_broadcasts, 2) << "a gather pass broadcasts once";
}

TEST_F(InGameNotificationsManagerTest, ARenewalKeepsALiveRecordsMarkAndShowsAnExpiredOneAsNew) {
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    // Held across the renewals, so that the checks below show this same record being changed in
    // place and not replaced.
    const Shared<InGameNotificationInstance> record = Store().CurrentNotifications.front();
    Manager().ClearNotifications("calendar");
    EXPECT_TRUE(record->Seen());
    RunFrames(1);
    // Clearing marked the record seen, which is a change with a broadcast of its own, so the count
    // starts again here.
    _broadcasts = 0;

    Manager().AddOrUpdateNotification("Calendar.Reward", Generic, Tomorrow() + TimeSpan::FromDays(1));
    RunFrames(1);
    EXPECT_EQ(_broadcasts, 0) << "a live record only gets its new expiration";
    EXPECT_EQ(Store().CurrentNotifications.size(), 1u) << "letter case is ignored by the lookup";
    EXPECT_EQ(record->Expiration, Tomorrow() + TimeSpan::FromDays(1));
    EXPECT_TRUE(record->Seen());

    // Well before the fixture's day, so the record is expired although it still sits in the store.
    // Adding the path again then counts as news: it loses its seen mark and is broadcast.
    record->Expiration = DateTime::Utc(2025, 1, 1);
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    RunFrames(1);
    EXPECT_EQ(_broadcasts, 1);
    EXPECT_FALSE(record->Seen()) << "an expired record comes back unseen";

    // Adding ignores letter case but removal does not, so a caller has to pass the path exactly as
    // it was first stored.
    Manager().RemoveNotification("Calendar.reward", Generic);
    EXPECT_EQ(Store().CurrentNotifications.size(), 1u) << "removal takes the exact path";
    Manager().RemoveNotification("calendar.reward", Generic);
    EXPECT_TRUE(Store().CurrentNotifications.empty());
}

TEST_F(InGameNotificationsManagerTest, SeenRecordsHideFromTheirNodeAndAboveUnlessAskedFor) {
    Manager().AddOrUpdateNotification("me.characters.c1", Gift, Tomorrow());
    // The final false makes a record that cannot be marked as seen.
    Manager().AddOrUpdateNotification("hunts.season.reward.0", Generic, Tomorrow(), false);
    RunFrames(1);
    _broadcasts = 0;

    Manager().ClearNotifications("hunts");
    RunFrames(1);
    EXPECT_EQ(_broadcasts, 0) << "a record that cannot be seen stays, and nothing changed";
    EXPECT_TRUE(Manager().HasNotifications("hunts"));

    // Hides the record from its own node and from me above it, where it was the only one. Unlike
    // ClearNotifications, this sends no broadcast, so badges already drawn are not told.
    Manager().MarkPathAsSeen("me.characters.c1");
    EXPECT_FALSE(Manager().HasNotifications("me.characters.c1"));
    EXPECT_FALSE(Manager().HasNotifications("me"));
    EXPECT_TRUE(Manager().HasNotifications("me", true));
    RunFrames(1);
    EXPECT_EQ(_broadcasts, 0) << "marking a path seen asks for no redraw";
}

TEST_F(InGameNotificationsManagerTest, PrioritiesOrderListedTypesFirstThenByPath) {
    // These records are made by hand and never enter the store, since ApplyPriority works on the
    // list it is given and sorts it in place.
    std::vector<Shared<InGameNotificationInstance>> records;
    for (const auto& [path, type] : std::vector<std::pair<std::string, UINotificationType>>{
             {"d", Generic}, {"c", Calendar}, {"b", Gift}, {"a", Calendar}, {"e", Gift}}) {
        auto record = MakeShared<InGameNotificationInstance>();
        record->Path = path;
        record->Type = type;
        records.push_back(record);
    }
    // Gifts come first as b and e, then Calendars as a and c, and the unlisted Generic d goes
    // last, which spells beacd.
    const std::vector<UINotificationType> priorities{Gift, Calendar};
    ASSERT_TRUE(InGameNotificationsManager::ApplyPriority(records, &priorities));
    std::string order;
    for (const auto& record : records)
        order += record->Path;
    EXPECT_EQ(order, "beacd");

    std::vector<Shared<InGameNotificationInstance>> none;
    // With nothing to choose from, the result is null.
    EXPECT_EQ(InGameNotificationsManager::ApplyPriority(none, &priorities), nullptr);
}

TEST_F(InGameNotificationsManagerTest, AGatherPassDropsExpiredFutureAndStoreRecords) {
    Manager().AddOrUpdateNotification("calendar.reward", Generic, Tomorrow());
    // This expiration is already past on the fixture's clock, so the pass drops the record.
    Manager().AddOrUpdateNotification("topRun.old", Generic, DateTime::Utc(2025, 1, 15, 11));
    Manager().AddOrUpdateNotification("shop.store.x", Generic, Tomorrow());
    Manager().AddOrUpdateNotification("inbox.mail0", Generic, Tomorrow());
    // The last record in the store is the inbox one just added, so this line has to stay right
    // behind it.
    Store().CurrentNotifications.back()->CreationTime = DateTime::Utc(2025, 2, 1);
    Manager().GatherNotifications();
    // The calendar's rule is not part of the pass, so this is the record added above, kept and not
    // made anew.
    EXPECT_EQ(Paths("calendar"), std::vector<std::string>{"calendar.reward"});
    EXPECT_TRUE(Paths("topRun").empty());
    EXPECT_TRUE(Paths("inbox").empty()) << "created after now: the clock went back";
}

// A rule of the tests' own, after the features' rules: the gather pass reaches it as it reaches theirs.
void RefreshProbeBadge(InGameNotificationsManager& badges) {
    badges.AddOrUpdateNotification("probe.gathered", Generic, badges.Tomorrow());
}
// Constructing this object declares the rule, which happens before any test runs. The high order
// number places it behind the features' rules, and every gather pass in this program runs it.
const BadgeRule kProbeBadge("ProbeLast", 1000, &RefreshProbeBadge);

// The features declare their rules beside themselves; the gather pass runs them in this order, and the calendar's,
// the mail's and the unclaimed quests' only on their own events and callers.
TEST_F(InGameNotificationsManagerTest, TheGatherPassRunsTheFeaturesRulesInTheirOrder) {
    std::vector<std::string_view> gathered;
    std::vector<std::string_view> others;
    // Keeps the order in which the rules are listed, which for the gathered ones is the order of
    // running.
    for (const BadgeRule::Declared& rule : BadgeRule::All())
        (rule.Gathered ? gathered : others).push_back(rule.Name);
    EXPECT_EQ(gathered, (std::vector<std::string_view>{"Achievements", "Characters", "Boards", "MeSummaries",
                                                       "FreeGifts", "SeasonHunt", "TopRun", "Challenges", "Promotions",
                                                       "Missions", "AdMeters", "Quests", "Collections", "ProbeLast"}));
    // Sorted by name, because these rules do not run in the pass and their order carries no
    // meaning.
    std::ranges::sort(others);
    EXPECT_EQ(others, (std::vector<std::string_view>{"Calendar", "Mail", "UnclaimedQuests"}));

    Manager().GatherNotifications();
    // Shows that the pass really ran the last rule of the list, and that its record was still
    // there afterwards.
    EXPECT_EQ(Paths("probe"), std::vector<std::string>{"probe.gathered"});
}

TEST_F(InGameNotificationsManagerTest, ARuleThatNoFeatureDeclaresIsReportedAndChangesNothing) {
    // Has to exist before Run is called, so that it can catch the report.
    const Testing::ExpectError report("No feature declares the badge rule Nowhere; its badges are never made.");
    BadgeRule::Run("Nowhere", Manager());
    EXPECT_EQ(report.Count(), 1);
    EXPECT_EQ(BadgeRule::Find("Nowhere"), nullptr);
    // Mail is declared and can be found by name, even though the gather pass leaves it out.
    ASSERT_NE(BadgeRule::Find("Mail"), nullptr);
    EXPECT_FALSE(BadgeRule::Find("Mail")->Gathered);
}

}  // namespace
}  // namespace Brantel::Vovezur
