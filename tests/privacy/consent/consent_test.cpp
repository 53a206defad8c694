/*
 * Follows a player's consent answers from the moment they are given to the file that keeps them,
 * and back after a restart. ConsentManager applies the rules on age and consent, while
 * LocalStorageResolver stores the record with a check and a previous copy; resolvers added later
 * import files of earlier formats when the own file gives no answer. The main fixture builds its
 * manager on first use over a storage that can refuse writes, and dropping the manager while
 * keeping the storage plays the part of a restart. The clock stands still at a fixed moment, so
 * stamped dates and calculated ages can be compared exactly. Further fixtures add running
 * analytics for the tracking prompt and helpers that write the earlier formats.
 */
#include "privacy/consent/consent_manager.h"

#include <array>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "platform/scene/scene_object.h"
#include "privacy/consent/consent_json.h"
#include "privacy/consent/ui_consent_helper.h"

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_settings.h"
#include "libs/analytics/session_handler.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/crypt/base64.h"
#include "libs/core/storage/file_storage.h"
#include "libs/http/http_requester.h"
#include "platform/base/clock.h"
#include "platform/sdk/mobile_sdk_application.h"
#include "platform/sdk/sdk_analytics.h"
#include "privacy/consent/legacy_consent_resolver.h"
#include "profile/storage/profile_encryption.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Consent {
namespace {

using Testing::Await;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vovezur::LegacyConsentDataResolver;
using Vovezur::ProfileEncryption;

// Noon, not midnight, so that a date cut to its day lies twelve hours earlier and the anniversary
// cases can tell the two apart.
const DateTime kNow = DateTime::Utc(2025, 1, 15, 12);

/// A file storage whose writes can be made to fail.
class FlakyStorage final : public IStorage {
public:
    explicit FlakyStorage(std::string folder) : _files(std::move(folder)) {}

    bool Exists(std::string_view key) const override { return _files.Exists(key); }
    Info Stat(std::string_view key) const override { return _files.Stat(key); }
    std::string Read(std::string_view key) const override { return _files.Read(key); }
    Task<std::string> Read(std::string key, CancellationToken token) const override {
        return _files.Read(std::move(key), std::move(token));
    }
    std::unique_ptr<std::istream> ReadStream(std::string_view key) const override { return _files.ReadStream(key); }
    // Goes through the transactional write, so one switch governs both synchronous ways of
    // writing.
    void Write(std::string_view key, std::string_view data) override { WriteTransactional(key, data); }
    void WriteTransactional(std::string_view key, std::string_view data) override {
        // Thrown before the files are touched, so whatever was stored earlier is still there to be
        // read.
        if (FailWrites) throw IOException("The disk is full.");
        _files.WriteTransactional(key, data);
    }
    Task<> WriteTransactional(std::string key, std::string data, CancellationToken token) override {
        return _files.WriteTransactional(std::move(key), std::move(data), std::move(token));
    }
    void Delete(std::string_view key) override { _files.Delete(key); }
    void Move(std::string_view source, std::string_view destination) override { _files.Move(source, destination); }
    Task<> Prune(std::vector<std::string> keys, CancellationToken token) override { return _files.Prune(keys, token); }
    Task<> Prune(DateTime before, CancellationToken token) override { return _files.Prune(before, token); }
    Task<> Clear(CancellationToken token) override { return _files.Clear(token); }

    // Looked at on each synchronous write, so a test may switch it on and off midway. Reads keep
    // working meanwhile.
    bool FailWrites = false;

private:
    FileStorage _files;
};

class ConsentTest : public Testing::SceneFixture {
protected:
    // The time is set before a test body can create a manager, since records are stamped from this
    // clock.
    ConsentTest() { TestClock().SetUtcNow(kNow); }

    // Builds the manager on first use and again after _manager.Reset(). The new one remembers
    // nothing and must read the storage; it also lacks any resolver added to the one before. A
    // reference kept across a reset would dangle, so tests call this anew each time.
    ConsentManager& Manager() {
        if (!_manager) {
            _manager = MakeShared<ConsentManager>(
                MakeShared<LocalStorageResolver>(std::string(ConsentManager::kStorageId), _storage));
        }
        return *_manager;
    }
    // Puts text into the file behind the manager's back and without a check, through the same
    // storage, so it throws too while FailWrites is set.
    void WriteRecord(std::string_view text) { _storage->WriteTransactional(ConsentManager::kStorageId, text); }
    /// The record of the file, without its check.
    std::string StoredRecord() const {
        const std::string text = _storage->Read(ConsentManager::kStorageId);
        // The check is the last member, so the search runs from the end. Cutting there also
        // removes the closing brace, which is put back: {"age":20,"check":"x"} becomes {"age":20}.
        // Text without a check is returned whole.
        const size_t check = text.rfind(",\"check\":");
        return check == std::string::npos ? text : text.substr(0, check) + "}";
    }
    std::string Folder() const { return DataFolder().string(); }

    // Has a folder of its own, beside the folders that hold the earlier formats' files.
    Shared<FlakyStorage> _storage = MakeShared<FlakyStorage>(DataFolder().string() + "/consent");
    Shared<ConsentManager> _manager;
};

ConsentData Record(std::optional<int> age, std::optional<DateTime> registered, std::optional<bool> consent = {}) {
    ConsentData data;
    data.age = age;
    data.registrationDate = registered;
    data.gdprConsent = consent;
    return data;
}

// A known age gains one year for each anniversary passed since registration. Age 15 registered two
// years and a day ago gives 17, but a day short of two years gives 16.
TEST_F(ConsentTest, TheAgeGrowsByWholeYearsFromTheAnniversaryDay) {
    const struct {
        std::optional<int> age;
        std::optional<DateTime> registered;
        // Minus one stands for an unknown age. Stored ages of 0 and 200 are unknown, and so is 199
        // once a year has passed, because the sum is 200.
        int calculated;
        // True below 16 and also for an unknown age, so a missing answer is treated as a child's.
        bool coppa;
    } cases[] = {
        {0, kNow, -1, true},
        {200, kNow, -1, true},
        {std::nullopt, kNow, -1, true},
        {15, kNow.AddYears(-2).AddDays(-1), 17, false},
        {15, kNow.AddYears(-2).AddDays(1), 16, false},
        {15, kNow.AddYears(-1).Date(), 16, false},  // The anniversary day counts from its midnight.
        {15, kNow.AddYears(-1).AddDays(1).Date(), 15, true},
        {15, kNow.AddDays(3), 15, true},  // A date in the future is ignored.
        {15, std::nullopt, 15, true},
        {199, kNow.AddYears(-1), -1, true},
        {16, kNow, 16, false},
    };
    for (const auto& test : cases) {
        const ConsentData data = Record(test.age, test.registered);
        EXPECT_EQ(data.GetCalculatedAge(), test.calculated) << data.ToString();
        EXPECT_EQ(data.IsCoppaUser(), test.coppa) << data.ToString();
    }
}

TEST_F(ConsentTest, TheRecordKeepsItsThreeKeysInOrder) {
    // Unknown answers are written as null, not left out, so the text has the same three keys
    // whatever is known.
    EXPECT_EQ(ConsentData().ToString(), R"({"age":null,"registrationDate":null,"gdprConsent":null})");
    EXPECT_EQ(Record(15, kNow, false).ToString(),
              R"({"age":15,"registrationDate":"2025-01-15T12:00:00Z","gdprConsent":false})");
    // Five ticks show up in the seventh decimal place, while a whole second, as above, is written
    // with no fraction at all.
    EXPECT_EQ(ConsentDateText(kNow.AddTicks(5)), "2025-01-15T12:00:00.0000005Z");
    // Without a UTC kind the text carries no Z.
    EXPECT_EQ(ConsentDateText(kNow.WithKind(DateTimeKind::Unspecified)), "2025-01-15T12:00:00");

    const Shared<ConsentData> read =
        ConsentData::FromText(R"({"gdprConsent":true,"other":{"age":3},"registrationDate":"2024-01-15T12:00:00.5Z"})");
    // The age inside the unknown "other" object must not be taken for the record's own; a skipped
    // value is skipped with all its contents.
    EXPECT_FALSE(read->age);
    EXPECT_EQ(read->registrationDate, kNow.AddYears(-1).AddMilliseconds(500));
    EXPECT_EQ(read->gdprConsent, true);
    // The text null gives no record, while an empty object gives a record without answers. Callers
    // have to tell the two apart.
    EXPECT_EQ(ConsentData::FromText("null"), nullptr);
    EXPECT_FALSE(ConsentData::FromText("{}")->HasAge());
    EXPECT_THROW(ConsentData::FromText("{\"age\":"), FormatException);
    // The number is 2^32 + 15, so cutting it to 32 bits would quietly produce a believable age of
    // 15.
    EXPECT_THROW(ConsentData::FromText("{\"age\":4294967311}"), FormatException);  // No 32-bit age.
    // Equality leaves the registration date out: these two differ by three years there and still
    // compare equal.
    EXPECT_TRUE(Record(15, kNow, true) == Record(15, kNow.AddYears(-3), true));
    // The hash follows the record's own identifier, which a copy keeps and a record read back does not.
    const ConsentData record = Record(15, kNow, true);
    EXPECT_EQ(ConsentData(record).GetHashCode(), record.GetHashCode());
    EXPECT_NE(Record(15, kNow, true).GetHashCode(), record.GetHashCode());
    EXPECT_NE(ConsentData::FromText(record.ToString())->GetHashCode(), record.GetHashCode());
}

TEST_F(ConsentTest, TheDataProtectionRecordsKeepTheirKeysAndReadBackWhateverTheOrder) {
    using namespace DataProtection;
    // The second parameter is never read. It only lets the compiler deduce T, so callers pass a
    // null pointer of the wanted type.
    const auto read = []<class T>(std::string text, T* /*type*/) {
        std::istringstream stream(std::move(text));
        return ConsentJson::Deserialize<T>(stream);
    };
    auto job = MakeShared<DataProcessingJob>(DataProcessingJob{1, 2, "https://x/y", kNow, kNow.AddTicks(5)});
    const std::string jobText =
        R"({"kind":1,"state":2,"url":"https://x/y","CreatedAt":"2025-01-15T12:00:00Z","EndedAt":"2025-01-15T12:00:00.0000005Z"})";
    EXPECT_EQ(ConsentJson::Serialize(job), jobText);
    EXPECT_EQ(ConsentJson::Serialize(MakeShared<GdprResponse>(GdprResponse{true})), R"({"is_gdpr":true})");
    // An empty optional is written as null instead of being dropped, so the receiver always finds
    // both keys.
    EXPECT_EQ(ConsentJson::Serialize(MakeShared<DeleteDataRequest>(DeleteDataRequest{std::nullopt, "g-1"})),
              R"({"idfa":null,"gaid":"g-1"})");
    auto response = MakeShared<DataProcessingResponse>(DataProcessingResponse{true, 200, std::nullopt, job});
    EXPECT_EQ(ConsentJson::Serialize(response),
              R"({"IsSuccess":true,"StatusCode":200,"RawResponse":null,"job":)" + jobText + "}");
    EXPECT_EQ(ConsentJson::Serialize(Shared<DataProcessingResponse>()), "null");

    // The keys come in another order than they are written, and the unknown "extra" holds a "job"
    // of its own that must not replace the real one. The missing RawResponse stays empty.
    const Shared<DataProcessingResponse> back =
        read(R"({"job":)" + jobText + R"(,"extra":{"job":[1,{"a":2}]},"StatusCode":200,"IsSuccess":true})",
             static_cast<DataProcessingResponse*>(nullptr));
    EXPECT_TRUE(back->IsSuccess);
    EXPECT_EQ(back->StatusCode, 200);
    EXPECT_FALSE(back->RawResponse);
    EXPECT_TRUE(JobsEqual(back->Job, job));
    // The hash depends on the fields alone, so a job that went through text and back hashes like
    // the one it came from.
    EXPECT_EQ(back->Job->GetHashCode(), job->GetHashCode());
    // A missing key leaves the flag false, whereas a value of the wrong type, two lines on, is an
    // error.
    EXPECT_FALSE(read(R"({})", static_cast<GdprResponse*>(nullptr))->IsGdprRegion);
    EXPECT_EQ(read("null", static_cast<DeleteDataRequest*>(nullptr)), nullptr);
    EXPECT_THROW(read(R"({"is_gdpr":"yes"})", static_cast<GdprResponse*>(nullptr)), FormatException);

    // Jobs are equal by every field, and two nulls are equal.
    EXPECT_TRUE(JobsEqual(nullptr, nullptr));
    EXPECT_FALSE(JobsEqual(job, nullptr));
    // A copy is a different object with the same contents, so the comparisons below are about
    // fields, not pointers. The URL differs only in the case of one letter.
    auto other = MakeShared<DataProcessingJob>(*job);
    other->Url = "https://x/Y";
    EXPECT_FALSE(JobsEqual(job, other));
    // Puts the URL back so that the end time is the only difference left.
    other->Url = job->Url;
    other->endedAt = kNow;
    EXPECT_FALSE(JobsEqual(job, other));
    EXPECT_NE(other->GetHashCode(), job->GetHashCode());
    // The hash folds the fields in order: h * 397 ^ next.
    const DataProcessingJob plain{3, 5, std::nullopt, DateTime(), DateTime()};
    // The null URL and default dates each contribute 0. The value runs 3, then 3 * 397 ^ 5 = 1186,
    // then 470842, then 186924274, and the last product exceeds 32 bits. The sum is done unsigned,
    // where wrapping is well defined, and converted at the end.
    EXPECT_EQ(plain.GetHashCode(), static_cast<int32_t>((((3u * 397 ^ 5) * 397 ^ 0) * 397 ^ 0) * 397 ^ 0));
}

TEST_F(ConsentTest, AConsentScreensPartsHandTheirAnswersToTheManagerAtOnce) {
    // The parts report to the shared manager, not to the fixture's own, so the shared one is
    // inspected here.
    ConsentManager& shared = ConsentManager::Instance();
    const Ref<UIConsentAgeHelper> age = Spawn<UIConsentAgeHelper>("age");
    age->SetAge(20);
    EXPECT_EQ(shared.Current().age, 20);
    // Setting an age also stamps the date, from which later birthdays are counted.
    EXPECT_EQ(shared.Current().registrationDate, kNow);

    const Ref<UIConsentGDPRHelper> consent = Spawn<UIConsentGDPRHelper>("consent");
    consent->SetGDPRConsent(true);
    EXPECT_EQ(shared.Current().gdprConsent, true);
    // A child may not consent: the manager refuses, and the part still holds what was set.
    age->SetAge(12);
    consent->SetGDPRConsent(false);
    // The refusal reaches the caller as an exception, after the part has taken the new value. The
    // part says yes and the manager still says no.
    EXPECT_THROW(consent->SetGDPRConsent(true), NotAllowedException);
    EXPECT_TRUE(consent->GDPRConsent());
    EXPECT_EQ(shared.Current().gdprConsent, false);
    // The answer is reported as the part goes away.
    age->GetObject().SetActive(false);
    consent->GetObject().SetActive(false);
}

TEST_F(ConsentTest, WithNoFileThereIsNoRecord) {
    EXPECT_EQ(Await(Manager().GetData()), nullptr);
    // Current() can be used even when nothing was found: it gives a record without an age, where
    // GetData() gives null.
    EXPECT_FALSE(Manager().Current().HasAge());
}

// A missing date and one in the future are handled alike: the age stands as given and counts from
// today.
TEST_F(ConsentTest, AnAgeWithoutADateIsStampedAndStored) {
    for (const std::string_view stored : {R"({"age":20})", R"({"age":20,"registrationDate":"2030-01-01T00:00:00Z"})"}) {
        WriteRecord(stored);
        // Without a new manager, the second text could be hidden by the record already in memory.
        _manager.Reset();
        EXPECT_EQ(Await(Manager().GetData())->registrationDate, kNow);
        // The stamp must reach the file as well; otherwise each start would count the age from its
        // own day.
        EXPECT_EQ(StoredRecord(), R"({"age":20,"registrationDate":"2025-01-15T12:00:00Z","gdprConsent":null})");
    }
}

TEST_F(ConsentTest, NoFlippedBitChangesTheStoredRecordAndThePreviousCopyBringsItBack) {
    // The age comes first, because consent is refused while the age is unknown.
    Manager().SetAge(65);
    Manager().SetGdprConsent(true);
    const std::string whole = _storage->Read(ConsentManager::kStorageId);
    const std::string previousId = std::string(ConsentManager::kStorageId) + ".previous";
    // A finished save leaves both copies identical, which is why either can stand in for the
    // other.
    EXPECT_EQ(_storage->Read(previousId), whole);
    const Testing::LogCapture warnings;
    // Damage to the file alone, or to both, or the file gone: the previous copy stands in until both are damaged.
    int askedAgain = 0;
    for (const bool damagesBoth : {false, true}) {
        // Tries each single bit of the stored text, the check included.
        for (size_t bit = 0; bit < whole.size() * 8; ++bit) {
            std::string damaged = whole;
            // The quotient picks the byte and the remainder the bit within it: bit 10 is bit 2 of
            // byte 1.
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
            WriteRecord(damaged);
            // The previous copy is set up on each round, since reading may rewrite the files.
            _storage->WriteTransactional(previousId, damagesBoth ? damaged : whole);
            _manager.Reset();
            const Shared<ConsentData> read = Await(Manager().GetData());
            // Having no record is acceptable only when both copies are damaged. The player is then
            // asked again, which is better than acting on an answer nobody gave.
            if (!read) {
                EXPECT_TRUE(damagesBoth) << "bit " << bit;
                ++askedAgain;
                continue;
            }
            // Whatever does come back must be the full original. A flip may go unnoticed only if
            // it changes none of the three answers.
            EXPECT_EQ(read->age, 65) << "bit " << bit;
            EXPECT_EQ(read->registrationDate, kNow) << "bit " << bit;
            EXPECT_EQ(read->gdprConsent, true) << "bit " << bit;
            // Reading from the previous copy also repairs the main file, byte for byte.
            if (!damagesBoth) EXPECT_EQ(_storage->Read(ConsentManager::kStorageId), whole) << "bit " << bit;
        }
    }
    // Shows that double damage is really detected at least once. The exact count is left open,
    // since a flip that alters no answer may still be read.
    EXPECT_GT(askedAgain, 0);
    EXPECT_TRUE(warnings.Contains("The consent file is damaged"));

    // The file is missing here instead of damaged, and the previous copy suffices on its own.
    _storage->Delete(ConsentManager::kStorageId);
    _storage->WriteTransactional(previousId, whole);
    _manager.Reset();
    EXPECT_EQ(Await(Manager().GetData())->age, 65);
}

TEST_F(ConsentTest, AFileLeftWithNoAnswerGivesWayToThePreviousCopyOrTheNextResolver) {
    Manager().SetAge(40);
    const std::string whole = _storage->Read(ConsentManager::kStorageId);
    const std::string previousId = std::string(ConsentManager::kStorageId) + ".previous";
    const Testing::LogCapture warnings;
    // Both texts are valid JSON, so this is not damage: the file is readable and simply says
    // nothing.
    for (const std::string_view empty : {"{}", R"({"age":null,"registrationDate":null,"gdprConsent":null})"}) {
        WriteRecord(empty);
        _manager.Reset();
        const Shared<ConsentData> read = Await(Manager().GetData());
        ASSERT_TRUE(read) << empty;
        EXPECT_EQ(read->age, 40) << empty;
        // The empty record must not be saved over the previous copy, which at this point is the
        // last place holding the answer.
        EXPECT_EQ(_storage->Read(previousId), whole) << empty;
        EXPECT_EQ(_storage->Read(ConsentManager::kStorageId), whole) << empty;
    }
    EXPECT_TRUE(warnings.Contains("its previous copy takes its place"));

    // With no copy, the search goes on to the earlier editions' files.
    _storage->Delete(previousId);
    WriteRecord("{}");
    FileStorage(Folder() + "/Hollin").WriteTransactional("local_storage.json", R"({"DataConsent":{"age":33}})");
    _manager.Reset();
    // Added after the reset, because a new manager starts with the local file alone. That file is
    // asked first, and the earlier format only once it has no answer.
    Manager().AddResolver(MakeShared<LegacyConsentDataResolver>(Folder(), std::string(32, 'k')));
    EXPECT_EQ(Await(Manager().GetData())->age, 33);
}

TEST_F(ConsentTest, AnImportedRecordIsAppliedThoughItCannotBeCopiedIntoTheFile) {
    FileStorage(Folder() + "/Hollin").WriteTransactional("local_storage.json", R"({"DataConsent":{"age":33}})");
    Manager().AddResolver(MakeShared<LegacyConsentDataResolver>(Folder(), std::string(32, 'k')));
    // Switched on after the earlier file is in place. That file was written through a separate
    // storage, which the switch does not affect.
    _storage->FailWrites = true;
    // Must be alive while GetData() runs, as the failed copy is logged during that call and does
    // not throw.
    const Testing::ExpectError failure("LocalStorageResolver failed with error: The disk is full.");
    const Shared<ConsentData> read = Await(Manager().GetData());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->age, 33);
    EXPECT_EQ(Manager().Current().age, 33);
}

TEST_F(ConsentTest, ThreadsAskingForTheManagerAtOnceGetTheSameOne) {
    std::array<ConsentManager*, 8> seen{};
    std::vector<std::thread> threads;
    // Each thread writes to its own array element, so no lock is needed. The lambda refers to the
    // element itself, which outlives the loop step.
    for (ConsentManager*& one : seen)
        threads.emplace_back([&one] { one = &ConsentManager::Instance(); });
    // All threads are joined before the array is read, so the comparisons below see finished
    // writes.
    for (std::thread& thread : threads)
        thread.join();
    for (ConsentManager* one : seen)
        EXPECT_EQ(one, &ConsentManager::Instance());
}

TEST_F(ConsentTest, AFileOfAnEarlierEditionIsReadOnceAndWrittenBackWithItsCheck) {
    // Has no check, unlike what the manager writes, and must still be accepted. Keys and date are
    // spelled as the writer spells them, so the rewritten text can be compared by its beginning.
    const std::string earlier = R"({"age":45,"registrationDate":"2025-01-01T00:00:00Z","gdprConsent":true})";
    WriteRecord(earlier);
    EXPECT_EQ(Await(Manager().GetData())->age, 45);
    const std::string rewritten = _storage->Read(ConsentManager::kStorageId);
    // Drops the closing brace and expects the check to follow directly. The value of the check is
    // not pinned down.
    EXPECT_TRUE(rewritten.starts_with(earlier.substr(0, earlier.size() - 1) + R"(,"check":")")) << rewritten;

    // The second read starts from the rewritten file, which shows that the manager accepts the
    // check it wrote itself.
    _manager.Reset();
    const Shared<ConsentData> reread = Await(Manager().GetData());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->age, 45);
    EXPECT_EQ(reread->gdprConsent, true);
}

TEST_F(ConsentTest, ConsentNeedsAKnownSafeAgeAndARefusalDoesNot) {
    EXPECT_THROW(Manager().SetGdprConsent(true), NotAllowedException);
    // The refused consent must leave no trace on disk, not even an empty record.
    EXPECT_FALSE(_storage->Exists(ConsentManager::kStorageId));
    // A refusal restricts more than it permits, so it is taken without knowing the age.
    Manager().SetGdprConsent(false);
    EXPECT_EQ(Await(Manager().GetData())->gdprConsent, false);

    Manager().SetAge(15);
    EXPECT_THROW(Manager().SetGdprConsent(true), NotAllowedException);
    // Sixteen is the first age that may consent; fifteen, just above, may not.
    Manager().SetAge(16);
    Manager().SetGdprConsent(true);
    // Reads the answers back from storage, not from the memory of the manager that took them.
    _manager.Reset();
    const Shared<ConsentData> reread = Await(Manager().GetData());
    EXPECT_EQ(reread->age, 16);
    EXPECT_EQ(reread->gdprConsent, true);
}

TEST_F(ConsentTest, AWithdrawalThatCannotBeWrittenIsNotUndoneByTheFile) {
    // Written before the switch is set, because this helper uses the same storage.
    WriteRecord(R"({"age":30,"registrationDate":"2025-01-01T00:00:00Z","gdprConsent":true})");
    Await(Manager().GetData());
    _storage->FailWrites = true;
    {
        const Testing::ExpectError failure("LocalStorageResolver failed with error: The disk is full.");
        Manager().SetGdprConsent(false);
        // The file still says true at this point. The unsaved refusal in memory has to win over
        // it, or a failed write would bring withdrawn consent back.
        EXPECT_EQ(Await(Manager().GetData())->gdprConsent, false);
        EXPECT_TRUE(Manager().HasUnsavedChanges());
    }
    _storage->FailWrites = false;
    EXPECT_EQ(Await(Manager().GetData())->gdprConsent, false);  // Written on this attempt.
    EXPECT_FALSE(Manager().HasUnsavedChanges());
    EXPECT_NE(StoredRecord().find("\"gdprConsent\":false"), std::string::npos);
}

TEST_F(ConsentTest, TheAdvertisingIdGoesOnlyToThoseWhoMayBeTracked) {
    // Without a callback there is nobody to receive the identifier, so the call is rejected at
    // once.
    EXPECT_THROW(Manager().RequestAdvertisingIdentifierAsync(nullptr), NotSupportedException);
    const struct {
        int age;
        std::optional<bool> consent;
        // Whether the zero identifier is expected. It is for a child of 14 and after a refusal,
        // but not for an adult who has yet to answer.
        bool zero;
    } cases[] = {{20, std::nullopt, false}, {20, true, false}, {14, std::nullopt, true}, {20, false, true}};
    for (const auto& test : cases) {
        Manager().SetAge(test.age);
        if (test.consent) Manager().SetGdprConsent(*test.consent);
        // Stays empty until the callback runs, so it doubles as the signal that ends the pumping.
        std::optional<std::pair<std::string, bool>> answer;
        const auto flags = Manager().RequestAdvertisingIdentifierAsync(
            [&](const std::string& id, bool tracking, const std::string&) { answer.emplace(id, tracking); });
        Testing::PumpUntil([&] { return answer.has_value(); });
        // The returned pair is available at once, and its second part already tells whether the
        // identifier will be the zero one.
        EXPECT_EQ(flags, std::pair(true, test.zero)) << test.age;
        EXPECT_EQ(answer->first == ConsentManager::kZeroAdvertisingId, test.zero) << test.age;
        EXPECT_EQ(answer->second, !test.zero) << test.age;
        // The next case gets a new manager, so an answer from this one does not linger in its
        // memory.
        _manager.Reset();
        _storage->Delete(ConsentManager::kStorageId);
    }
}

TEST_F(ConsentTest, TrackingIsNotAskedOfAChild) {
    // No age is given here, and a record without one counts as a child's. The call itself returns
    // normally; the refusal is kept in the task and thrown when its result is read.
    const Task<TrackingAuthorizationStatus> asked = ConsentManager::RequestATTrackingAuthorization({}, false);
    Testing::PumpUntil([&] { return asked.IsCompleted(); });
    EXPECT_THROW(asked.Result(), NotAllowedException);
}

// Keeps the analytics off the network. It is a plain function, not a coroutine, so the exception
// leaves the call directly instead of travelling in the task.
struct Offline final : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest, CancellationToken) override { throw OfflineException("offline"); }
};

/// With the analytics started, and the SDK that receives its copy of each event.
class TrackingPromptTest : public ConsentTest {
protected:
    // The settings are put in place before the analytics start, so that they start with this
    // project. A few frames then run before the test body begins.
    TrackingPromptTest() {
        auto project = MakeShared<Analytics::AnalyticsProjectSettings>();
        project->BaseURL = "https://collector.test";
        Analytics::AnalyticsManager::SetSettingsForTesting(project, nullptr);
        Analytics::AnalyticsManager::InitializeAnalytics(_app, {"com.test", "2.0", "Test", MakeShared<Offline>()});
        Analytics::Wrapper::AnalyticsWrapper::Init();
        SdkAnalytics::SetCollectionEnabled(true);
        MobileSdkApplication::Init();
        RunFrames(3);
    }

private:
    // Belongs to the fixture so that the listener handed to the analytics lives as long as the
    // test does.
    struct : Analytics::IAppStateListener {
    } _app;
};

// On a device whose system asks the player whether apps may track them, the prompt and the answer are reported, the
// answer by its name, once for each time that the game asks. This platform has no such prompt, and reports nothing.
TEST_F(TrackingPromptTest, ThePromptIsReportedWithTheNameOfItsAnswer) {
    // An adult's age is needed, or the request would be refused before any prompt.
    ConsentManager::Instance().SetAge(20);
    const auto ask = [] {
        const Task<TrackingAuthorizationStatus> asked = ConsentManager::RequestATTrackingAuthorization({}, false);
        Testing::PumpUntil([&] { return asked.IsCompleted(); });
        return asked.Result();
    };
    // Condenses the SDK's events into short lines such as "data_req att", keeping the data_ events
    // and only their type and resp values. The events add up over the whole test, so each call
    // returns everything reported so far.
    const auto reports = [] {
        std::vector<std::string> lines;
        for (const SdkAnalytics::LoggedEvent& event : SdkAnalytics::Events()) {
            if (!event.name.starts_with("data_")) continue;
            std::string line = event.name;
            for (const SdkAnalytics::Parameter& parameter : event.parameters) {
                if (parameter.name == "type" || parameter.name == "resp") {
                    // Throws if the value is not a string, so a change of the parameter's type
                    // fails the test.
                    line += " " + std::get<std::string>(parameter.value);
                }
            }
            lines.push_back(line);
        }
        return lines;
    };

    // Nothing is simulated yet, which is the platform's own behaviour: the answer is NotSupported
    // and no event is sent.
    EXPECT_EQ(ask(), TrackingAuthorizationStatus::NotSupported);
    EXPECT_THAT(reports(), IsEmpty());
    AdvertisingIdService::SimulateTrackingPrompt(TrackingAuthorizationStatus::Authorized);
    EXPECT_EQ(ask(), TrackingAuthorizationStatus::Authorized);
    AdvertisingIdService::SimulateTrackingPrompt(TrackingAuthorizationStatus::Denied);
    EXPECT_EQ(ask(), TrackingAuthorizationStatus::Denied);
    // The status apart from the system's four has a name of its own.
    AdvertisingIdService::SimulateTrackingPrompt(TrackingAuthorizationStatus::NotSupported);
    // The same status as in the first request, but this time a prompt was simulated, so it is
    // reported.
    EXPECT_EQ(ask(), TrackingAuthorizationStatus::NotSupported);
    // Three simulated prompts give three pairs of request and answer, in the order they were
    // asked.
    EXPECT_THAT(reports(), ElementsAre("data_req att", "data_resp att ATTrackingManagerAuthorizationStatusAuthorized",
                                       "data_req att", "data_resp att ATTrackingManagerAuthorizationStatusDenied",
                                       "data_req att", "data_resp att ATTrackingManagerAuthorizationNotSupported"));
}

class LegacyConsentTest : public ConsentTest {
protected:
    // Shared by the encrypting helper and the resolver; with different keys the profile files
    // could not be decrypted.
    static std::string Key() { return std::string(32, 'k'); }

    // The folder name starts with its own slash. The write goes to a separate storage, so it works
    // whatever the state of FailWrites.
    void WriteFile(const std::string& folder, const std::string& file, const std::string& text) {
        FileStorage(Folder() + folder).WriteTransactional(file, text);
    }
    // Makes a new resolver each time, so each result comes from the files as they are now and not
    // from an earlier search.
    Shared<ConsentData> Resolve() {
        LegacyConsentDataResolver resolver(Folder(), Key());
        return Await(resolver.Resolve({}));
    }
    static std::string Encrypted(std::string_view text) {
        return ProfileEncryption(Key(), std::string(16, '\0')).Encrypt(text);
    }
};

TEST_F(LegacyConsentTest, TheNewerFormatWinsOverTheOldest) {
    EXPECT_EQ(Resolve(), nullptr);
    // Consent 2 is read as given. The format has no registration date, so none may be invented
    // from the birth year.
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"age":30,"consent":2,"birthYear":0}})");
    Shared<ConsentData> oldest = Resolve();
    EXPECT_EQ(oldest->age, 30);
    EXPECT_EQ(oldest->gdprConsent, true);
    EXPECT_FALSE(oldest->registrationDate);

    // Consent 3 is read as refused, and each of the three answers differs from the older file's.
    const std::string model = R"({"age":22,"consent":3,"registrationDate":"2024-06-01T00:00:00Z"})";
    // The model is encrypted as a whole and stored as a string inside an outer record, whose flag
    // says that it needs decrypting.
    WriteFile("/profile", "data_consent.json", R"({"version":1,"encrypted":true,"data":")" + Encrypted(model) + "\"}");
    // The older file is still in place, so an age of 22 instead of 30 shows which one was chosen.
    const Shared<ConsentData> newer = Resolve();
    EXPECT_EQ(newer->age, 22);
    EXPECT_EQ(newer->gdprConsent, false);
    EXPECT_EQ(newer->registrationDate, DateTime::Utc(2024, 6, 1));
}

// The newer format's model turns into the library's record by its three answers, each of which may be unknown.
TEST(ProfileConsentModel, EachAnswerIsCarriedOverOnlyWhereItWasKnown) {
    using Vovezur::ConsentStatus;
    const DateTime registered = DateTime::Utc(2024, 6, 1);
    // Ages 0 and 200 are unknown while 199 is still known, and the minimum date means no date.
    // NotAsked gives no consent answer, Given gives true, and the other statuses here, even the
    // unlisted 7, give false: in doubt, nobody is taken to have agreed.
    const struct {
        int age;
        ConsentStatus consent;
        DateTime date;
        std::optional<int> expectedAge;
        std::optional<bool> expectedConsent;
        std::optional<DateTime> expectedDate;
    } cases[] = {
        {20, ConsentStatus::Given, registered, 20, true, registered},
        {0, ConsentStatus::Refused, DateTime::MinValue(), std::nullopt, false, std::nullopt},
        {200, ConsentStatus::Default, DateTime::MinValue(), std::nullopt, false, std::nullopt},
        {199, ConsentStatus::NotAsked, DateTime::MinValue(), 199, std::nullopt, std::nullopt},
        {0, static_cast<ConsentStatus>(7), DateTime::MinValue(), std::nullopt, false, std::nullopt},
        {0, ConsentStatus::NotAsked, registered, std::nullopt, std::nullopt, registered},
    };
    for (const auto& test : cases) {
        Vovezur::ProfileConsentModel model;
        model.Age = test.age;
        model.Consent = test.consent;
        model.RegistrationDate = test.date;
        const Shared<ConsentData> data = model.ToModel();
        ASSERT_TRUE(data) << test.age;
        EXPECT_EQ(data->age, test.expectedAge) << test.age;
        EXPECT_EQ(data->gdprConsent, test.expectedConsent) << test.age;
        EXPECT_EQ(data->registrationDate, test.expectedDate) << test.age;
    }
    // With nothing known the result is null, not a record without answers.
    EXPECT_EQ(Vovezur::ProfileConsentModel().ToModel(), nullptr);
}

// The oldest format counts the default as no answer, where the newer one takes it for a refusal, and it carries no
// date.
TEST(LegacyProfileConsentModel, OnlyAKnownAgeOrAnAnswerOtherThanTheDefaultIsCarriedOver) {
    using Vovezur::ConsentStatus;
    // Differs from the newer format in one status: Default gives no answer here. An unlisted
    // status such as 7 still counts as a refusal.
    const struct {
        int age;
        ConsentStatus consent;
        std::optional<int> expectedAge;
        std::optional<bool> expectedConsent;
    } cases[] = {
        {30, ConsentStatus::Given, 30, true},
        {0, ConsentStatus::Refused, std::nullopt, false},
        {0, static_cast<ConsentStatus>(7), std::nullopt, false},
        {15, ConsentStatus::Default, 15, std::nullopt},
        {199, ConsentStatus::NotAsked, 199, std::nullopt},
    };
    for (const auto& test : cases) {
        Vovezur::LegacyProfileConsentModel model;
        model.Age = test.age;
        model.Consent = test.consent;
        // The birth year and date are filled in for each case to show that neither finds its way
        // into the result.
        model.BirthYear = 1990;
        model.RegistrationDate = DateTime::Utc(2020, 1, 1);
        const Shared<ConsentData> data = model.ToModel();
        ASSERT_TRUE(data) << test.age;
        EXPECT_EQ(data->age, test.expectedAge) << test.age;
        EXPECT_EQ(data->gdprConsent, test.expectedConsent) << test.age;
        EXPECT_FALSE(data->registrationDate) << test.age;
    }
    // The same age and status made a refusal in the newer format; here they leave nothing to carry
    // over, so there is no record.
    Vovezur::LegacyProfileConsentModel unknown;
    unknown.Age = 200;
    unknown.Consent = ConsentStatus::Default;
    EXPECT_EQ(unknown.ToModel(), nullptr);
    // A profile without its consent part fails the search, which the consent manager takes for no record.
    EXPECT_THROW(Vovezur::LegacyProfileContainer().ToModel(), FormatException);
}

// A newer file whose model knows nothing ends the search: the oldest file is not read then.
TEST_F(LegacyConsentTest, ANewerModelOfDefaultsAnswersNothingAndHidesTheOldest) {
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"age":30,"consent":2}})");
    // No encrypted flag is set, so the model sits in the string as plain JSON with its quotes
    // escaped.
    WriteFile("/profile", "data_consent.json", R"({"version":1,"data":"{\"age\":0,\"consent\":1}"})");
    // Null although the older file holds a usable age of 30: a newer file that can be read settles
    // the matter, even when it has no answers.
    EXPECT_EQ(Resolve(), nullptr);
}

TEST_F(LegacyConsentTest, TheNewerFormatsUnsetDateIsNoRegistrationSoTheAgeStandsAndIsStampedNow) {
    // The same unset date with and without a time zone mark; both have to be recognised.
    for (const std::string_view unset : {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00"}) {
        SCOPED_TRACE(unset);
        // Doubled braces are fmt's way to write literal ones; the single pair takes the date.
        const std::string model = fmt::format(R"({{"age":20,"consent":1,"registrationDate":"{}"}})", unset);
        WriteFile("/profile", "data_consent.json",
                  R"({"version":1,"encrypted":true,"data":")" + Encrypted(model) + "\"}");
        const Shared<ConsentData> resolved = Resolve();
        ASSERT_TRUE(resolved);
        EXPECT_FALSE(resolved->registrationDate);
        EXPECT_EQ(resolved->age, 20);
    }
    // The profile file from the last round is still there, and the manager now imports it.
    Manager().AddResolver(MakeShared<LegacyConsentDataResolver>(Folder(), Key()));
    const Shared<ConsentData> data = Await(Manager().GetData());
    EXPECT_EQ(data->registrationDate, kNow);
    // Had the unset date been taken as real, 2024 anniversaries would have been added, and 2044 is
    // no valid age, so the result would have been -1.
    EXPECT_EQ(data->GetCalculatedAge(), 20);
}

TEST_F(LegacyConsentTest, AnUnreadableOrForeignProfileFileFallsBackToTheOldest) {
    // The fallback that each unusable profile file below should lead to, recognisable by its age
    // of 30.
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"age":30,"consent":1}})");
    // This edition's own model file, an empty one, and one that does not decrypt.
    for (const std::string profile : {R"({"version":1,"data":"QUJDRA=="})", R"({"version":1,"data":""})"}) {
        WriteFile("/profile", "data_consent.json", profile);
        EXPECT_EQ(Resolve()->age, 30) << profile;
    }
    WriteFile("/profile", "data_consent.json", R"({"version":1,"encrypted":true,"data":"not base64"})");
    {
        // Covers just this one lookup, which is expected to log an error and still return the
        // older record.
        const Testing::ExpectError failure;
        EXPECT_EQ(Resolve()->age, 30);
    }
    // With the profile file gone, the older file is the only source left. Its age of 0 and consent
    // of 1 are both no answer, so nothing is found.
    FileStorage(Folder() + "/profile").Delete("data_consent.json");
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"age":0,"consent":1,"birthYear":0}})");
    EXPECT_EQ(Resolve(), nullptr);
}

TEST_F(LegacyConsentTest, ADamagedEarlierProfileIsReportedWithoutQuotingIt) {
    // Cut off in the middle of a string, so the parser fails while it is holding personal text.
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"name":"Ada Lovecraft)");
    const Testing::LogCapture log;
    {
        // The error has to be logged with its reason, and the search then ends without a record.
        const Testing::ExpectError failure("not valid JSON");
        EXPECT_EQ(Resolve(), nullptr);
    }
    // Parsers like to quote the text around a fault; no captured message may carry the player's
    // name into the log.
    for (const std::string& message : log.Messages())
        EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("Lovecraft")));
}

TEST_F(LegacyConsentTest, AnImportedRecordIsCopiedIntoTheConsentFile) {
    WriteFile("/Hollin", "local_storage.json", R"({"DataConsent":{"age":30,"consent":2}})");
    Manager().AddResolver(MakeShared<LegacyConsentDataResolver>(Folder(), Key()));
    EXPECT_EQ(Await(Manager().GetData())->age, 30);
    // The copy is complete in its own right: the date missing from the source is stamped with the
    // current time, and consent 2 has become true.
    EXPECT_EQ(StoredRecord(), R"({"age":30,"registrationDate":"2025-01-15T12:00:00Z","gdprConsent":true})");
}

}  // namespace
}  // namespace Brantel::Consent
