/*
 * Tests the hunt in which the player spells the names of a set's characters letter by letter while
 * an event lasts. One group builds sets directly from parsed data, with gaps filled from a list of
 * fillers. The fixture's tests drive the manager by clearing, applying and refreshing an event,
 * then read the saved progress from the profile's model and the current name from the manager's
 * instance. The last group merges two models without a booted game.
 */
#include <gtest/gtest.h>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/sources/item_source.h"
#include "runner/track/spawning/spawn_logic.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

DateTime At(std::string_view text) {
    return DateTime::TryParse(text).value().WithKind(DateTimeKind::Utc);
}

// The filler index matters just for sets with empty places; "pair" has none and gives the same
// result with the default of 0.
Shared<CharacterSetSelectionData> Selection(std::string set, int fillerIndex = 0) {
    auto selection = MakeShared<CharacterSetSelectionData>();
    selection->Set = std::move(set);
    selection->Index = fillerIndex;
    return selection;
}

// A slot of two full days: a start of 2025-03-08T00:00:00Z ends at 2025-03-10T00:00:00Z.
TimeSlotStatus Weekend(std::string_view start) {
    return {0, At(start), At(start).AddDays(2), true};
}

// "gaps" has its second and fourth places empty and there are three fillers, so an index past the
// list has to wrap. "pair" is complete and serves the tests that spell names.
constexpr auto kData = R"({
    "characterSets": [{"id": "gaps", "characters": ["a", "", "b", ""]},
                      {"id": "pair", "characters": ["orlo", "pell"]}],
    "fillerCharacters": {"id": "fill", "characters": ["x", "y", "z"]},
    "reward": {"type": "Currency", "id": "Coins", "value": 300},
    "skipCost": {"currencyType": "Keys", "value": 2}})";

TEST(CharacterHuntSetTest, EmptyPlacesAreFilledInTurnFromTheFillerIndex) {
    const Shared<CharacterHuntData> data = JsonApi::Deserialize<Shared<CharacterHuntData>>(kData);
    using Set = std::vector<std::string>;
    EXPECT_EQ(CharacterHuntManager::BuildCharacterHuntSet(Selection("gaps", 4), data.Get()), (Set{"a", "y", "b", "z"}));
    EXPECT_EQ(CharacterHuntManager::BuildCharacterHuntSet(Selection("gaps", 2), data.Get()), (Set{"a", "z", "b", "x"}));
    EXPECT_EQ(CharacterHuntManager::BuildCharacterHuntSet(Selection("pair"), data.Get()), (Set{"orlo", "pell"}));
    // Set ids are matched with their case, so this one is unknown and yields an empty set, as does
    // a missing selection.
    EXPECT_TRUE(CharacterHuntManager::BuildCharacterHuntSet(Selection("PAIR"), data.Get()).empty());
    EXPECT_TRUE(CharacterHuntManager::BuildCharacterHuntSet(nullptr, data.Get()).empty());

    // Without filler characters the empty places are left out, and reported.
    data->FillerSet->Characters.clear();
    Testing::ExpectError error("no filler characters");
    EXPECT_EQ(CharacterHuntManager::BuildCharacterHuntSet(Selection("gaps", 4), data.Get()), (Set{"a", "b"}));
}

class CharacterHuntTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the hunt's data is put into the game data that it
        // prepares.
        EconomyFixture::SetUp();
        GameData().Hunts->CharacterHunt = Read<CharacterHuntData>(kData);
    }

    static CharacterHuntManager& Hunt() { return AppManagers::CharacterHunt(); }
    static CharacterHuntModel& Model() { return *Profile().CharacterHunt; }
    // Returns a reference into the instance, so the text behind it changes when the hunt moves to
    // another character.
    static const std::string& Hunted() { return Hunt().CharacterHuntInstance.CurrentWord; }

    /// As the processing of the live events does it.
    static void Apply(std::string_view start, std::string set = "pair", std::string eventId = "wordWeekend") {
        // Clearing first matters: an event applied over one of the same date leaves the set as it
        // was. The refresh comes last, because it brings the instance into line with the event
        // applied.
        Hunt().ClearEventData();
        Hunt().ApplyEventData(Selection(std::move(set)), Weekend(start), eventId);
        Hunt().Refresh();
    }

    static void SpellCharacter() {
        // This must be a copy. A reference would follow the hunt to the next name, and the loop
        // below would then spell that one as well.
        const std::string character = Hunted();
        // Two ways out are needed. After "orlo" the name changes to "pell"; after "pell", the last
        // of the set, the name stays but no letter is left.
        while (Hunt().CharacterHuntInstance.GetCurrentLetter() && Hunted() == character) {
            Hunt().CharacterHuntLetterPickedUp();
        }
    }
};

TEST_F(CharacterHuntTest, CompletedCharactersPayAndQueueTheirRewardUntilTheLastStaysComplete) {
    Apply("2025-03-08T00:00:00Z");
    ASSERT_EQ(Hunted(), "orlo");
    EXPECT_EQ(Model().CurrentEventStart, At("2025-03-08T00:00:00Z"));
    const Object owner;
    int completed = 0;
    Hunt().OnCharacterHuntCompleted.Add(&owner, [&] { ++completed; });
    const int coins = Coins();

    // The fourth letter of "orlo" pays the 300 coins, queues the reward and moves the hunt to the
    // first letter of "pell".
    SpellCharacter();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Hunt().LastCharacterCompleted, "orlo");
    EXPECT_EQ(Hunted(), "pell");
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_TRUE(Model().HasCompletedPreviousCharacter);
    // Unlike set ids, the character is compared without regard to case.
    EXPECT_TRUE(Hunt().IsCurrentHuntCharacter("PELL"));
    EXPECT_TRUE(AppManagers::Characters().IsAvailable("pell")) << "the hunted character is lent";

    SpellCharacter();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Coins(), coins + 600);
    // The queue holds positions in the set, not names: 0 for "orlo" and 1 for "pell", in the order
    // of completion.
    EXPECT_EQ(Model().PendingCharacterRewards, (std::vector{0, 1}));
    EXPECT_EQ(Model().CurrentWordIndex, 1) << "the last character stays";
    EXPECT_TRUE(Hunt().CharacterHuntInstance.HasCompletedHunt());
    EXPECT_FALSE(Hunt().IsCurrentHuntCharacter("pell"));
    EXPECT_FALSE(Hunt().CharacterHuntInstance.GetCurrentLetter());

    // A later processing during the weekend finds the hunt complete and brings back no badge for its last courier.
    const auto badge = [] {
        return AppManagers::InGameNotifications().GetNotification(
            InGameNotificationsHelper::CharacterNotification("pell"), UINotificationType::Event);
    };
    // Moves the clock into the weekend, so that the hunt counts as happening when it is processed
    // again.
    GoTo(At("2025-03-08T12:00:00Z"));
    ASSERT_TRUE(Hunt().GetCharacterHuntTimeStatus().Happening);
    Apply("2025-03-08T00:00:00Z");
    EXPECT_TRUE(Hunt().CharacterHuntInstance.HasCompletedHunt());
    EXPECT_FALSE(badge());

    // Claiming takes the front entry, 0, off the queue. Peeking at the 1 leaves it in place,
    // dequeuing removes it, and an empty queue answers -1.
    Hunt().HandleCharacterHuntRewardClaimed();
    EXPECT_EQ(Model().PeekNextPendingCharacterReward(), 1);
    EXPECT_EQ(Model().DequeueNextPendingCharacterReward(), 1);
    EXPECT_EQ(Model().DequeueNextPendingCharacterReward(), -1);
}

// A courier's reward reaches the disk with the hunt's move to the next one: written apart, a kill between them paid
// the courier again, or moved on without its reward.
TEST_F(CharacterHuntTest, ASpelledCouriersRewardReachesTheDiskWithTheHuntsMoveOn) {
    Apply("2025-03-08T00:00:00Z");
    ASSERT_EQ(Hunted(), "orlo");
    // Three of the four letters are picked up beforehand, so that the watched call is the one that
    // both pays and moves on.
    for (int letter = 0; letter < 3; ++letter)
        Hunt().CharacterHuntLetterPickedUp();
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().CharacterHunt.Get()},
                          [&] { Hunt().CharacterHuntLetterPickedUp(); });
    EXPECT_EQ(Hunted(), "pell");
}

TEST_F(CharacterHuntTest, AnEventOfTheSameDateKeepsTheProgressAndOneOfANewDateStartsAgain) {
    Apply("2025-03-08T00:00:00Z");
    Hunt().CharacterHuntLetterPickedUp();
    // Skipping also moves on to "pell", but does not count the character left behind as completed.
    Hunt().CharacterHuntCharacterSkipped();
    EXPECT_EQ(Hunted(), "pell");
    EXPECT_FALSE(Model().HasCompletedPreviousCharacter);
    Hunt().CharacterHuntLetterPickedUp();

    // The next processing on the same weekend, with a second event of that date: the set and progress stay, and the
    // second event's id wins.
    Hunt().ClearEventData();
    // The two events start at 00:00 and 06:00 on 8 March. They count as the same one because the
    // date is compared and not the hour, so "gaps" does not replace "pair".
    Hunt().ApplyEventData(Selection("pair"), Weekend("2025-03-08T00:00:00Z"), "first");
    Hunt().ApplyEventData(Selection("gaps"), Weekend("2025-03-08T06:00:00Z"), "second");
    Hunt().Refresh();
    EXPECT_EQ(Hunt().GetCharacterSet(), (std::vector<std::string>{"orlo", "pell"}));
    EXPECT_EQ(Hunt().CharacterHuntEventId(), "second");
    EXPECT_EQ(Hunted(), "pell");
    EXPECT_EQ(Model().CurrentLetterIndex, 1);

    // Leaves a reward waiting, so that the new date has something to clear besides position and
    // letters.
    Model().AddPendingCharacterRewards(0);
    Apply("2025-03-15T00:00:00Z");
    EXPECT_EQ(Hunted(), "orlo");
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_TRUE(Model().PendingCharacterRewards.empty());

    // Without an event there is nothing to hunt.
    Hunt().ClearEventData();
    Hunt().Refresh();
    EXPECT_TRUE(Hunted().empty());
    EXPECT_FALSE(Hunt().CharacterHuntInstance.GetCurrentLetter());
}

TEST_F(CharacterHuntTest, LettersLieOnTheTrackOnlyForRunsWithTheHuntedCharacter) {
    Apply("2025-03-08T00:00:00Z");
    const CharacterHuntSpawnLogic logic;
    const SpawnEntryData entry;
    // The character is made available before it is selected for the run.
    AppManagers::Characters().AddAvailableCharacter("orlo", "default", ItemSource::LiveEvent_CharacterHunt, "");
    AppManagers::Characters().SelectCharacter(*AppManagers::Characters().GetCharacter("orlo"));
    EXPECT_TRUE(logic.CanSpawn(entry));
    // Nothing but the selected character changes between the two checks, so the different answer
    // comes from that alone.
    AppManagers::Characters().SelectCharacter(*AppManagers::Characters().GetCharacter("tavrin"));
    EXPECT_FALSE(logic.CanSpawn(entry));
}

TEST(CharacterHuntMergeTest, TheLaterEventWinsAndOnTheSameOneTheFurtherProgress) {
    struct Case {
        const char* name;
        int sourceDay, sourcePosition, sourceLetters;
        int otherDay, otherPosition, otherLetters;
        // The position expected in the source after the merge, plus 100 if the other's values were
        // taken. A tie at position 2 thus expects 102, which a plain 2 could not tell from keeping
        // the source's.
        int expectedPosition;
    };
    // The event's start is compared first, so position 0 of a later event beats position 3 of an
    // earlier one. Within the same event position comes before letters: 3 with one letter beats 2
    // with three.
    const Case cases[] = {
        {"the source's event is later", 15, 0, 1, 8, 3, 0, 0},
        {"the other's event is later", 8, 3, 0, 15, 0, 1, 0 + 100},
        {"same event, equal progress takes the other's", 8, 2, 3, 8, 2, 3, 2 + 100},
        {"same event, the source further", 8, 3, 1, 8, 2, 3, 3},
    };
    for (const Case& test : cases) {
        CharacterHuntModel source;
        source.CurrentEventStart = At("2025-03-01T00:00:00Z").AddDays(test.sourceDay);
        source.CurrentWordIndex = test.sourcePosition;
        source.CurrentLetterIndex = test.sourceLetters;
        CharacterHuntModel other;
        other.CurrentEventStart = At("2025-03-01T00:00:00Z").AddDays(test.otherDay);
        other.CurrentWordIndex = test.otherPosition;
        other.CurrentLetterIndex = test.otherLetters;
        // The other's pending list tells whose values were kept.
        other.PendingCharacterRewards = {7};
        // The result is written into the first model. Its own pending list starts empty, so a 7
        // found there afterwards came from the other.
        MergeCharacterHunt(source, other);
        const bool tookOthers = source.PendingCharacterRewards == std::vector{7};
        EXPECT_EQ(source.CurrentWordIndex + (tookOthers ? 100 : 0), test.expectedPosition) << test.name;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
