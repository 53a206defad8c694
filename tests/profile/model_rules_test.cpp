/*
 * Exercises the profile models: patching, sanitizing and merging, expirable values, encryption and
 * serialization, play statistics, change listeners and assignment by identifier. Most tests build
 * their models in place and need no running app, while the last one boots one through its fixture
 * and fills in the shared current profile before any requirement reads it. The tracer classes make
 * order visible: a pass appends a letter to the identity's name, so the finished string spells
 * which steps ran and in what sequence. Merges and patches change the model they are given, which
 * is why the tests keep copies wherever they need the earlier state.
 */
#include <atomic>
#include <thread>

#include "app/app_managers.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/requirements/requirements_factory.h"
#include "identity/identity_model.h"
#include "json/json_api.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/conversion_exceptions.h"
#include "platform/base/errors.h"
#include "profile/models/expirable_value_description.h"
#include "profile/models/model_declaration.h"
#include "profile/profile_model.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"
#include "profile/storage/profile_encryption.h"
#include "profile/storage/profile_hash.h"
#include "profile/storage/profile_serializer.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;
using ExpirableFactory::Permanent;
using ExpirableFactory::Runs;
using ExpirableFactory::Time;

/// Appends its letter to the identity's name; in upper case when it has the game data.
class Tracer final : public ModelPatcher<IdentityModel>, public ModelSanitizer<IdentityModel> {
public:
    explicit Tracer(char letter) : _letter(letter) {}

    // Patching goes through the overload without game data, so a patch leaves a lower-case letter.
    void ApplyPatchesInner(IdentityModel& model) override { Sanitize(model); }
    void Sanitize(IdentityModel& model) override { model.Name += _letter; }
    void Sanitize(IdentityModel& model, const VovezurGameData&) override {
        // std::toupper returns an int, so the result is narrowed back to a char before it is
        // appended: 'a' adds "A".
        model.Name += static_cast<char>(std::toupper(_letter));
    }

private:
    char _letter;
};

// Comparing the serialized text checks the value, the kind of expiry and its end in one step, and
// a mismatch prints in readable form.
std::string Json(const ExpirableValue<int>& value) {
    return JsonApi::Serialize(value);
}

TEST(ModelRules, PatchesRunFromTheStoredIndex) {
    ModelPatchGroup group;
    // The dummy patcher changes nothing but still takes up an index, so the group's latest index
    // is 3 although only two letters can appear.
    group.Add(MakeShared<Tracer>('a')).Add(MakeShared<Tracer>('b')).Add(MakeShared<DummyModelPatcher<IdentityModel>>());
    // The stored index names the next patch to run. At -5 both tracers run, at 1 the first is
    // skipped, at 3 nothing is left. The 9 stands for a model that is ahead of this group: nothing
    // runs.
    for (const auto& [index, applied] : {std::pair{-5, "ab"}, {1, "b"}, {3, ""}, {9, ""}}) {
        IdentityModel model;
        model.Patch = index;
        group.Patch(model);
        EXPECT_EQ(model.Name, applied);
        // The index only rises: a model stored at 9 stays at 9 and is not pulled back to 3.
        EXPECT_EQ(model.Patch, std::max(index, 3));
        // A model is dirty only when its index moved, so one that was already up to date gives no
        // reason to save.
        EXPECT_EQ(model.Dirty(), index < 3);
    }

    ModelPatchers patchers;
    patchers.Add<IdentityModel>(std::move(group));
    EXPECT_EQ(patchers.GetLatest(typeid(IdentityModel)), 3);
    ModelPatchGroup second;
    second.Add(MakeShared<Tracer>('c'));
    EXPECT_THROW(patchers.Add<IdentityModel>(std::move(second)), ArgumentException) << "one group a model type";
    // The refused group has one patch, so a 3 here shows that the first group was neither replaced
    // nor extended.
    EXPECT_EQ(patchers.GetLatest(typeid(IdentityModel)), 3);
}

/// Appends its letter to the identity's name.
class ProfileTracer final : public ProfilePatcher {
public:
    explicit ProfileTracer(char letter) : _letter(letter) {}
    void ApplyPatches(ProfileModel& profile, const VovezurGameData&) override { profile.Identity->Name += _letter; }

private:
    char _letter;
};

// A group's version counts the slots already passed, and the pending list holds the indices of
// slots that were null at the time. An index is therefore a slot's identity: a patch may fill an
// empty slot, but removing or reordering slots would shift what the stored numbers mean.
TEST(ModelRules, AProfilePatchPutInASlotThatWasEmptyStillRunsOnce) {
    ProfilePatchGroup before;
    before.Add(nullptr).Add(MakeShared<ProfileTracer>('b'));
    ProfilePatchGroup after;
    after.Add(MakeShared<ProfileTracer>('a')).Add(MakeShared<ProfileTracer>('b')).Add(nullptr);
    const VovezurGameData gameData;

    // Saved by a build that kept the empty slots: the slot filled since runs, and the one emptied now is kept.
    ProfileModel kept;
    before.Patch(kept, gameData);
    EXPECT_EQ(kept.Identity->Name, "b");
    EXPECT_EQ(kept.Identity->ProfilePatchesPending, std::vector<int>{0});
    // Slot 0 is pending and now filled, so 'a' runs. Slot 1 was passed and does not repeat 'b'.
    // Slot 2 is null, so it becomes the pending one while the version still moves on to 3.
    after.Patch(kept, gameData);
    EXPECT_EQ(kept.Identity->Name, "ba");
    EXPECT_EQ(kept.Identity->ProfilePatchVersion, 3);
    EXPECT_EQ(kept.Identity->ProfilePatchesPending, std::vector<int>{2});
    after.Patch(kept, gameData);
    EXPECT_EQ(kept.Identity->Name, "ba") << "once";

    // Saved before they were kept, past the slot that earlier builds left empty: it runs too.
    ProfileModel old;
    // Version 2 claims that slots 0 and 1 are done, and no pending slot is set. The expected name
    // is "a" and not "ab": slot 0 is made up for, while slot 1 is not run again.
    old.Identity->ProfilePatchVersion = 2;
    after.Patch(old, gameData);
    EXPECT_EQ(old.Identity->Name, "a");
    after.Patch(old, gameData);
    EXPECT_EQ(old.Identity->Name, "a");
}

// The order is two full passes, not two calls for each sanitizer: "abAB" rather than "aAbB". A
// sanitizer that uses the game data can thus count on the plain clean-up of all the others.
TEST(ModelRules, AllSanitizersRunWithoutTheGameDataFirst) {
    ModelSanitizers sanitizers;
    sanitizers.Add(typeid(IdentityModel), MakeShared<Tracer>('a'));
    sanitizers.Add(typeid(IdentityModel), MakeShared<Tracer>('b'));
    ProfileModel profile;
    sanitizers.Sanitize(profile, VovezurGameData());
    EXPECT_EQ(profile.Identity->Name, "abAB");

    std::vector<std::string> list{"a", "", "b", "a"};
    ModelSanitizerBase::CleanCorrupted(list);
    // Cleaning first drops the empty text and leaves "a", "b", "a". Of equal entries the last one
    // survives, so the result is "b", "a" and not "a", "b".
    ModelSanitizerBase::CleanDuplicatedKeys(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));

    // Null under the empty key goes too: the sanitizers walk the entries that are left and read each one.
    OrderedMap<std::string, Shared<std::string>> map{
        {"", nullptr}, {"a", nullptr}, {"b", MakeShared<std::string>("x")}};
    ModelSanitizerBase::CleanCorrupted(map);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b"}));
}

// Each row merges theirs into mine in two ways. The longest merge adds the values and keeps the
// later end: 100 until 10 and 5 until 20 give 105 until 20. A permanent value outlasts timed ones
// and runs, so one run-limited item plus a permanent 9 becomes a permanent 10. With equal ends the
// highest merge takes the larger value, 8 over 5.
TEST(ModelRules, ExpirableValuesMergeByTheirExpiry) {
    const struct {
        ExpirableValue<int> mine, theirs, highest, longest;
    } cases[] = {
        {Permanent(7), Permanent(9), Permanent(9), Permanent(16)},
        {Permanent(7), Time(2, 50), Permanent(7), Permanent(9)},
        {Time(100, 10), Time(5, 20), Time(5, 10), Time(105, 20)},
        {Time(5, 20), Time(100, 10), Time(5, 20), Time(105, 20)},
        {Time(5, 20), Time(8, 20), Time(8, 20), Time(13, 20)},
        {Runs(1, 3), Permanent(9), Runs(1, 3), Permanent(10)},
    };
    using Map = OrderedMap<int, ExpirableValue<int>>;
    for (const auto& [mine, theirs, highest, longest] : cases) {
        Map byHighest{{1, mine}};
        // The copy has to be taken before the first merge, because a merge writes its result into
        // its first argument.
        Map byLongest = byHighest;
        ModelMergerBase::MergeOrKeepHighest(byHighest, Map{{1, theirs}, {2, theirs}});
        ModelMergerBase::MergeOrKeepLongest(byLongest, Map{{1, theirs}}, std::plus());
        EXPECT_EQ(Json(byHighest.At(1)), Json(highest));
        // Key 2 exists only on their side, so it is taken over unchanged.
        EXPECT_EQ(Json(byHighest.At(2)), Json(theirs));
        EXPECT_EQ(Json(byLongest.At(1)), Json(longest));
    }
    // A permanent value is written without any end, only with its value and type 0.
    EXPECT_EQ(Json(Permanent(3)), R"({"value":3,"expirationType":0})");
}

// The end itself already counts as expired: one before it is still valid, and exactly at it is
// not. Runs ignore the clock and lapse once none are left, so zero and -2 are both expired. The
// remaining time is the stored end minus now whatever the unit, hence -2 - (-9) = 7 for runs. A
// permanent value answers -1, and an unknown type never expires.
TEST(ModelRules, ExpirableValuesLapseAtTheirEndTimeOrLastRun) {
    constexpr int64_t kEnd = 1'736'942'400'000;
    const struct {
        ExpirableValue<int> value;
        int64_t now;
        bool expired;
        int64_t remaining;
    } cases[] = {
        {Time(1, kEnd), kEnd - 1, false, 1},
        {Time(1, kEnd), kEnd, true, 0},
        {Time(1, kEnd), kEnd + 5, true, -5},
        {Runs(1, 1), kEnd, false, 1 - kEnd},
        {Runs(1, 0), 0, true, 0},
        {Runs(1, -2), -9, true, 7},
        {Permanent(1), INT64_MAX, false, -1},
        {ExpirableFactory::From(1, static_cast<ExpirationType>(7), 0), kEnd, false, -kEnd},
    };
    for (const auto& [value, now, expired, remaining] : cases) {
        EXPECT_EQ(value.IsExpired(now), expired) << value.ToString() << " at " << now;
        EXPECT_EQ(value.RemainingTime(now), remaining) << value.ToString() << " at " << now;
    }
    EXPECT_EQ(Time(4, 20).ToString(), "4 - Time - 20");

    const auto held = MakeShared<std::string>("outfit");
    const ExpirableValue<Shared<std::string>> original = Runs(held, 2);
    const ExpirableValue<Shared<std::string>> copy = original;
    EXPECT_EQ(copy.Value, held) << "A copy shares the held object.";
    EXPECT_EQ(ExpirableMigratorUtils::ToGenericExpirableList(std::vector<int>{}).size(), 0u);
    // Order and duplicates survive the conversion: 3, 3, 1 becomes three permanent entries, not
    // two.
    const auto list = ExpirableMigratorUtils::ToGenericExpirableList(std::vector<int>{3, 3, 1});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Json(list[0]) + Json(list[1]) + Json(list[2]),
              Json(Permanent(3)) + Json(Permanent(3)) + Json(Permanent(1)));
}

// Blanks around the text are ignored, and text made only of blanks passes while an empty one does
// not. The refused ones cover a length that is no multiple of four, padding in the middle,
// characters outside the alphabet, and nothing but padding.
TEST(ProfileEncryption, KnowsBase64AndRefusesAnotherKey) {
    for (const char* valid : {"abcd", " ab== ", "   "}) {
        EXPECT_TRUE(ProfileEncryption::IsValidString(valid)) << valid;
    }
    for (const char* invalid : {"", "abc", "ab=c", "{}{}", "===="}) {
        EXPECT_FALSE(ProfileEncryption::IsValidString(invalid)) << invalid;
    }
    const std::string vector(16, 'v');
    const std::string cipher = ProfileEncryption(std::string(32, 'k'), vector).Encrypt("{}");
    // A key of the right length that did not write the text is noticed only on decrypting. A key
    // of the wrong length is refused earlier, by the constructor.
    EXPECT_THROW(ProfileEncryption(std::string(32, 'x'), vector).Decrypt(cipher), CryptographicException);
    EXPECT_THROW(ProfileEncryption("short", vector), ArgumentException);
}

TEST(ProfileEncryption, IsFixedForTheBuildAndPadsEveryText) {
    const ProfileEncryption build = ProfileEncryption::FromSettings();
    const std::string empty = build.Encrypt("");
    // Padding turns even an empty text into one full block of 16 bytes. In Base64 that is 24
    // characters, and the one byte left over after five groups of three accounts for the closing
    // "==".
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_TRUE(empty.ends_with("=="));
    EXPECT_EQ(build.Encrypt(R"({"a":1})"), build.Encrypt(R"({"a":1})"));
    EXPECT_EQ(ProfileEncryption(ProfileEncryption::KeyFromSettings()).Encrypt("text"), build.Encrypt("text"))
        << "A key alone takes the build's vector.";
    EXPECT_THROW(ProfileEncryption("short"), ArgumentException);
    // The default view has a null data pointer, so hashing must cope with no text at all and still
    // give 40 lower-case hex digits.
    for (const std::string_view text : {std::string_view(), std::string_view("{}")}) {
        const std::string hash = ProfileHash::CalculateHash(text);
        EXPECT_EQ(hash.size(), 40u);
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos) << hash;
    }
}

TEST(ProfileSerializer, TurnsAnyObjectIntoTextAndBackWithOrWithoutTheCipher) {
    IdentityModel model;
    model.Name = "Courier";
    const ProfileSerializer plain;
    const ProfileSerializer encrypted(ProfileEncryption(std::string(32, 'k'), std::string(16, 'v')));
    const std::string json = ProfileSerializer::SerializeAsString(Reflect(model));
    // Without a cipher the "encrypted" form is the JSON itself, so callers can use the same pair
    // of methods in both setups.
    EXPECT_EQ(plain.SerializeEncrypted(Reflect(model)), json);
    const std::string cipher = encrypted.SerializeEncrypted(Reflect(model));
    EXPECT_NE(cipher, json);
    EXPECT_TRUE(encrypted.IsValidString(cipher));
    for (const auto& [serializer, text] : {std::pair{&plain, json}, std::pair{&encrypted, cipher}}) {
        const Shared<IdentityModel> back =
            serializer->DeserializeDecrypted(text, TypeOf<IdentityModel>()).As<IdentityModel>();
        // Stops the test before the name is read through a null pointer.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Name, "Courier");
    }
    EXPECT_EQ(ProfileSerializer::Deserialize(json, TypeOf<IdentityModel>()).As<IdentityModel>()->Name, "Courier");
    EXPECT_THROW(encrypted.DeserializeDecrypted(json, TypeOf<IdentityModel>()), FormatException)
        << "The encrypted form never takes plain text.";
}

TEST(ProfileSerializer, ChecksNameVersionAndDataAndKeepsThePlayersTextOutOfTheLog) {
    const ProfileSerializer serializer(ProfileEncryption(std::string(32, 'k'), std::string(16, 'v')));
    // Check is left out of the initializer and comes from serializing: the record read back is
    // authentic, but no longer so once Check is cleared.
    const ModelStoredData record = ProfileSerializer::Deserialize(
        serializer.SerializeAsString({.Version = 2, .Data = R"({"coins":5})", .Model = "wallet"}));
    EXPECT_TRUE(serializer.IsAuthentic(record));
    // Each change touches one field, so a failure points to the field that the check does not
    // cover. The last character of the data is swapped for one that surely differs: 'A' becomes
    // 'B', anything else becomes 'A'.
    for (const auto& change : std::initializer_list<std::function<void(ModelStoredData&)>>{
             [](ModelStoredData& copy) { copy.Model = "stats"; },
             [](ModelStoredData& copy) { copy.Version = 3; },
             [](ModelStoredData& copy) { copy.Data.back() = copy.Data.back() == 'A' ? 'B' : 'A'; },
             [](ModelStoredData& copy) { copy.Check.clear(); },
         }) {
        // A fresh copy for each change keeps one alteration from hiding the next.
        ModelStoredData changed = record;
        change(changed);
        EXPECT_FALSE(serializer.IsAuthentic(changed));
    }
    EXPECT_FALSE(ProfileSerializer().IsAuthentic(record)) << "Another key.";

    // The capture has to exist before the first damaged text is read, or messages logged while
    // parsing would be missed.
    const Testing::LogCapture log;
    // A damaged inner object fails the whole record rather than reading as a null member.
    for (const char* text : {R"({"secret": 12x4})", R"({"secret": })", R"({"version":1,"data":"{\"secret\": }"})",
                             R"({"version":1,"data":"{\"coins\":{\"secret\" 5},\"gems\":2}"})"}) {
        ModelStoredData parsed;
        try {
            parsed = ProfileSerializer::Deserialize(text);
        } catch (const InvalidDataException&) {
            // Damage may show at either of two stages: the outer text fails to read and throws, or
            // the record reads and Parse reports the failure. Both are accepted; a record that
            // parses is not.
            continue;
        }
        EXPECT_TRUE(serializer.Parse(parsed).Failure);
    }
    EXPECT_FALSE(log.Contains("secret"));
}

// Four starts give four sessions but two days: the second falls on the same day, the third opens
// March 2, and February 20 lies before the last day played, so it adds none and leaves the
// previous day at March 1.
TEST(UserStats, CountsEachCalendarDayOnceAndOnlyForwards) {
    UserStatsModel stats;
    for (const DateTime start : {DateTime::Utc(2025, 3, 1, 9), DateTime::Utc(2025, 3, 1, 23),
                                 DateTime::Utc(2025, 3, 2, 0, 30), DateTime::Utc(2025, 2, 20)}) {
        // Checked before registering, so the fourth round still sees three times in rising order.
        // Only the last registration, which goes back in time, makes them inconsistent.
        EXPECT_FALSE(stats.HasInconsistentBootstrapTimes());
        stats.CountNewSession(start);
        stats.RegisterBootstrapTime(start);
    }
    EXPECT_EQ(stats.GetUserStat(UserStatKind::NumSessions), 4);
    EXPECT_EQ(stats.GetUserStat(UserStatKind::DaysPlayed), 2);
    EXPECT_EQ(stats.PrevDateLastPlayed, DateTime::Utc(2025, 3, 1));
    EXPECT_TRUE(stats.HasInconsistentBootstrapTimes());

    for (int day = 1; day <= 20; ++day) {
        stats.RegisterBootstrapTime(DateTime::Utc(2025, 4, day));
    }
    // Twenty-four times were registered and the first of April is in front, so exactly the newest
    // 20 are kept.
    EXPECT_EQ(stats.LastBootstrapTimes.front(), DateTime::Utc(2025, 4, 1));
}

TEST(UserStats, AMergeKeepsTheHigherCountsAndTheLaterDaysInTheOrderOfItsRules) {
    ProfileRules rules;
    // The mergers know nothing of a model type until its declaration has registered its rules.
    for (const ModelDeclarationBase* declaration : ModelDeclarationBase::All()) {
        declaration->Register(rules);
    }
    UserStatsModel local;
    UserStatsModel cloud;
    cloud.SetUserStat(UserStatKind::TotalRuns, 10);
    cloud.SetUserStat(UserStatKind::TotalIAPs, 2);
    cloud.LastDatePlayed = DateTime::Utc(2025, 3, 2);
    local.LastDatePlayed = DateTime::Utc(2025, 3, 1);
    rules.Mergers.Merge(local, cloud, {});
    EXPECT_EQ(local.GetUserStat(UserStatKind::TotalRuns), 10);
    EXPECT_EQ(local.GetUserStat(UserStatKind::TotalIAPs), 2);
    EXPECT_EQ(local.LastDatePlayed, DateTime::Utc(2025, 3, 2));
    // Every kind is written, runs and time first and the purchases last, and the file keeps that order.
    EXPECT_EQ(JsonApi::Serialize(local.UserStatCollection), R"({"1":10,"7":0,"5":0,"6":0,"2":2,"3":0,"4":0})");

    UserStatsModel fewer;
    fewer.SetUserStat(UserStatKind::TotalRuns, 7);
    fewer.SetUserStat(UserStatKind::TotalIAPs, 3);
    // Each count is compared on its own: 10 runs come from one side and 3 purchases from the
    // other, so neither side wins as a whole.
    rules.Mergers.Merge(fewer, local, {});
    EXPECT_EQ(fewer.GetUserStat(UserStatKind::TotalRuns), 10);
    EXPECT_EQ(fewer.GetUserStat(UserStatKind::TotalIAPs), 3);
}

TEST(ModelBase, AnyThreadMayAddOrRemoveAListenerAndACopyHasNone) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    UserStatsModel stats;
    std::atomic<int> heard = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            for (int index = 0; index < kEach; ++index) {
                const int id = stats.OnChanged.Add([&heard](ModelBase*) { ++heard; });
                // Each thread drops every second listener by the id it got from Add. Of 4 × 500
                // added, 1000 stay. An id shared between threads would remove a listener of
                // another thread and upset the count.
                if (index % 2 == 1) stats.OnChanged.Remove(id);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Notifies only after all threads have joined, so the number of listeners is settled and the
    // count is exact.
    stats.NotifyChanges();
    EXPECT_EQ(heard, kThreads * kEach / 2);

    UserStatsModel copy = stats;
    copy.NotifyChanges();
    EXPECT_EQ(heard, kThreads * kEach / 2);
}

/// A model of its own class that claims the identifier it is given.
class Impostor final : public ModelBase {
public:
    explicit Impostor(std::string identifier) : _identifier(std::move(identifier)) {}
    // The view points into the model's own string, so it is valid only as long as the model lives.
    std::string_view Identifier() const override { return _identifier; }
    std::string_view FileName() const override { return "impostor.json"; }

private:
    std::string _identifier;
};

TEST(ProfileModel, AssignsByIdentifierSkipsAnUnknownOneAndRefusesAnotherClass) {
    ProfileModel profile;
    // Holding the default wallet keeps its address from being reused, so the last comparison
    // really tells two objects apart.
    const Shared<WalletModel> defaultWallet = profile.Wallet;
    const auto loaded = MakeShared<WalletModel>();
    profile.AssignModels({loaded});
    EXPECT_EQ(profile.Wallet, loaded);

    {
        // An unknown identifier is logged rather than thrown, so one stray model does not stop the
        // assignment. The inner scope limits the expected error to this call.
        const ExpectError missing("Missing Assigner for nobody");
        profile.AssignModels({MakeShared<Impostor>("nobody")});
    }
    EXPECT_EQ(profile.Wallet, loaded);

    // The identifier finds the wallet's field, but the class does not fit. The cast has to fail
    // before anything is written to the field.
    EXPECT_THROW(profile.AssignModels({MakeShared<Impostor>("wallet")}), InvalidCastException);
    EXPECT_EQ(profile.Wallet, loaded) << "a model of another class leaves the field alone";
    EXPECT_NE(profile.Wallet, defaultWallet);
}

using ProfileRequirements = ProfileFixture;

TEST_F(ProfileRequirements, ReadTheCurrentProfile) {
    Boot(AppManagers::Profiles());
    const ProfileModel& profile = *AppManagers::Profiles().Current();
    // These times are relative to now and sit well clear of the limits below: 3 hours is not under
    // 2.5, and 2 hours since the purchase is over 1.5.
    profile.Identity->CreationDate = Clock::UtcNow().AddHours(-3);
    profile.Identity->PreviousGameVersion = "0.12.3";
    profile.Stats->SetTotalRuns(10);
    profile.Stats->ProcessIAP(499, 5, Clock::UtcNow().AddHours(-2));
    profile.Wallet->SetCurrency(CurrencyType::EventCoins, 500, 1);

    using enum RequirementType;
    using enum RequirementOperation;
    // Versions compare part by part, so 0.12.3 is above 0.9.100, which plain text order would
    // deny. Lower is strict: a version is not lower than itself. RunCounts holds when the total,
    // 10, is among the numbers listed. HasCurrency needs at least the amount given, so 500 coins
    // pass for 500 and fail for 501. An unknown time slot is simply not met.
    const struct {
        RequirementType type;
        RequirementOperation operation;
        const char* value;
        bool holds;
    } cases[] = {
        {IsPayee, Equal, "", true},
        {InPeriodOfGrace, Equal, "", true},
        {DefaultInterstitialRules, Equal, "", false},
        {AccountCreationTime, Lower, "2.5", false},
        {RunCounts, Equal, "3,10", true},
        {ShouldAskForRating, Equal, "", true},
        {CumulativeIAPSpent, Greater, "500", false},
        {HoursSinceLastIAP, Greater, "1.5", true},
        {DaysSinceLastPlayed, Greater, "0", false},
        {PreviousGameVersion, Greater, "0.9.100", true},
        {PreviousGameVersion, Lower, "0.12.3", false},
        {HasCurrency, Equal, "EventCoins:500", true},
        {HasCurrency, Equal, "EventCoins:501", false},
        {HasCurrency, Equal, "Marbles", false},
        {HasExpiredCurrency, Equal, "EventCoins", true},
        {IsInTimeSlot, Equal, "no_such_slot", false},
    };
    for (const auto& [type, operation, value, holds] : cases) {
        // Going through JSON also checks that the enum names are read back. The doubled braces are
        // fmt's escape for literal ones.
        const std::string json = fmt::format(R"({{"data":[{{"type":"{}","operation":"{}","value":"{}"}}]}})",
                                             EnumName(type), EnumName(operation), value);
        EXPECT_EQ(RequirementsFactory::Validate(JsonApi::Deserialize<Shared<RequirementsCollection>>(json)), holds)
            << json;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
