/*
 * Drives the persistent event log against a real temporary folder. Appended texts gather in a
 * buffer that is mirrored in a file; at the threshold the buffer closes into a numbered chunk
 * file. A sender takes the oldest chunk, wrapped as JSON with its digest, and gets the same one
 * again until ConsumeChunk drops it. Opening another log on the same storage plays a restart, so
 * what it finds is what the files held. Files end in a marker, and one without it counts as cut.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "libs/analytics/analytics_constants.h"
#include "libs/analytics/analytics_event.h"
#include "libs/analytics/persistent_event_log.h"
#include "libs/core/storage/file_storage.h"
#include "tests/support/expect_log.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace Analytics;

constexpr int32_t kThresholdKB = 1;
constexpr int32_t kLimitKB = 4;  // Five chunks at most.
constexpr auto kStoragePath = "brantel_analytics/raw";

/// The key of chunk n: the storage path joined with its name.
std::string ChunkKey(int index) {
    return fmt::format("brantel_analytics/raw/Brantel_Analytics_Chunk_{}.log", index);
}

class EventLogTest : public testing::Test {
protected:
    // Starts from whatever the shared storage holds, so calling it again within a test acts as a
    // restart.
    std::unique_ptr<PersistentAnalyticsEventLog> Open(int32_t limitKB = kLimitKB) {
        return PersistentAnalyticsEventLog::CreateAnalyticsEventLog(kStoragePath, kThresholdKB, limitKB, storage,
                                                                    AnalyticsConstants::Logger());
    }
    // Pads the text to exactly size bytes, so that chunk limits can be counted by hand: for 7 the
    // head takes 14 bytes, the padding 84 and the end 2, together 100. The size must cover head
    // and end, or the unsigned subtraction wraps to a huge count.
    static std::string Event(int number, std::size_t size = 100) {
        std::string text = "{\"n\":" + std::to_string(number) + ",\"pad\":\"";
        text.append(size - text.size() - 2, 'x');
        return text + "\"}";
    }
    /// The events of a decorated chunk, in order.
    static std::vector<int> Numbers(const std::string& decorated) {
        std::vector<int> numbers;
        // Steps over the five characters just matched; stoi stops by itself at the comma after the
        // number.
        for (std::size_t at = 0; (at = decorated.find("{\"n\":", at)) != std::string::npos; at += 5) {
            numbers.push_back(std::stoi(decorated.substr(at + 5)));
        }
        return numbers;
    }
    // Empties the log, the open buffer included. The loop ends only because each chunk is
    // consumed; without that the same one would come back forever.
    std::vector<int> Drain(PersistentAnalyticsEventLog& log) {
        std::vector<int> all;
        while (auto chunk = log.GetDecoratedChunkForSending()) {
            for (int n : Numbers(chunk->first))
                all.push_back(n);
            log.ConsumeChunk();
        }
        return all;
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    Shared<FileStorage> storage = MakeShared<FileStorage>((folder / "raw").string());
};

TEST_F(EventLogTest, ClosesTheBufferAtTheThresholdAndSendsTheOldestChunkUntilConsumed) {
    auto log = Open();
    int chunksCreated = 0;
    log->OnNewChunkCreated = [&] { ++chunksCreated; };
    EXPECT_FALSE(log->GetDecoratedChunkForSending());
    for (int n = 0; n < 11; ++n)
        log->Append(Event(n));
    // Ten texts and nine separators stay below 1024 bytes; the eleventh closes the chunk, separator included.
    EXPECT_EQ(chunksCreated, 1);
    EXPECT_EQ(log->EventsChunkCount(), 1);
    EXPECT_EQ(log->ChunksSize(), 11 * 100 + 10);
    EXPECT_EQ(log->BufferSize(), 0);

    log->Append(Event(11));
    const auto first = log->GetDecoratedChunkForSending();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->first.starts_with("{\"events\":[{\"n\":0,") && first->first.ends_with("\"}]}"));
    EXPECT_EQ(first->second, Utils::GetMD5Hash(first->first));
    // Taking a chunk does not remove it: a second call before ConsumeChunk gives the same text.
    EXPECT_EQ(log->GetDecoratedChunkForSending()->first, first->first);
    log->ConsumeChunk();
    // Only the buffer is left: taking it closes it into a chunk first.
    EXPECT_EQ(Numbers(log->GetDecoratedChunkForSending()->first), std::vector<int>{11});
    log->ConsumeChunk();
    EXPECT_FALSE(log->HasData());
    EXPECT_THROW(log->ConsumeChunk(), InvalidOperationException);
}

TEST_F(EventLogTest, ClearingDropsEveryWaitingEventAndTheChunkThatAFlushIsSending) {
    auto log = Open();
    // Eleven events fill a chunk, so 25 make two chunks and leave three events in the buffer;
    // Clear has to drop both kinds.
    for (int n = 0; n < 25; ++n)
        log->Append(Event(n));
    ASSERT_TRUE(log->GetDecoratedChunkForSending());
    log->Clear();
    EXPECT_FALSE(log->HasData());
    EXPECT_FALSE(Open()->HasData());

    // The flush that was sending the dropped chunk ends after newer events have closed a chunk of their own.
    for (int n = 100; n < 111; ++n)
        log->Append(Event(n));
    // Refers to the chunk that Clear already dropped, so it must leave the newer one, events 100
    // to 110, in place.
    log->ConsumeChunk();
    std::vector<int> expected(11);
    std::iota(expected.begin(), expected.end(), 100);
    EXPECT_EQ(Drain(*log), expected);
}

TEST_F(EventLogTest, RefusesATextLongerThanTheThreshold) {
    auto log = Open();
    // A text of exactly the threshold is accepted and closes a chunk by itself. One byte more is
    // refused, and the count stays at one.
    log->Append(std::string(1024, 'a'));
    const ExpectError error("supersized analytics event");
    EXPECT_THROW(log->Append(std::string(1025, 'a')), ArgumentException);
    EXPECT_EQ(log->EventsChunkCount(), 1);
}

TEST_F(EventLogTest, AFullLogDropsItsOldestChunkAndStaysWithinItsLimit) {
    auto log = Open();
    // 200 events close 18 chunks of eleven and leave two in the buffer. Only five chunks may stay,
    // so the oldest go, and what remains must end with 199 and still be in order.
    for (int n = 0; n < 200; ++n)
        log->Append(Event(n));
    EXPECT_LE(log->EventsChunkCount(), log->MaxChunkCount());
    EXPECT_LE(log->ChunksSize(), log->StorageLimitBytes() + 1024);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "raw"))
        files += entry.is_regular_file();
    // One more than the chunks, for the buffer file.
    EXPECT_LE(files, log->MaxChunkCount() + 1);
    const std::vector<int> kept = Drain(*log);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), 199);
    EXPECT_GT(kept.front(), 0);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
}

TEST_F(EventLogTest, WhatWasLoggedSurvivesARestartInOrder) {
    {
        auto log = Open();
        for (int n = 0; n < 25; ++n)
            log->Append(Event(n));
        ASSERT_EQ(log->EventsChunkCount(), 2);
    }
    auto log = Open();
    // Still two: the last three events come back as an open buffer and not as a chunk of their
    // own.
    EXPECT_EQ(log->EventsChunkCount(), 2);
    std::vector<int> expected(25);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(Drain(*log), expected);
    EXPECT_FALSE(Open()->HasData());
}

TEST_F(EventLogTest, TheBufferFileHoldsTheOpenBufferAndItsMarkerAfterEveryAppend) {
    const std::string key(StorageConstants::BufferFilePath);
    // Compares the exact bytes: the events joined by commas, then a single marker at the very end.
    const auto expectFile = [&](const std::vector<int>& numbers, const char* when) {
        std::string data;
        for (int n : numbers)
            data += (data.empty() ? "" : ",") + Event(n);
        EXPECT_EQ(storage->Read(key), data + std::string(AnalyticsEventLogKeeper::Marker)) << when;
    };
    {
        auto log = Open();
        for (int n = 0; n < 3; ++n)
            log->Append(Event(n));
        expectFile({0, 1, 2}, "growing");
        for (int n = 3; n < 11; ++n)
            log->Append(Event(n));
        ASSERT_EQ(log->EventsChunkCount(), 1);  // The buffer closed at its threshold, and its file went.
        log->Append(Event(11));
        expectFile({11}, "after a chunk");
        // A file gone from under the log (its folder cleared) comes back whole with the next append.
        storage->Delete(key);
        log->Append(Event(12));
        expectFile({11, 12}, "after the file went");
    }
    auto log = Open();
    // The restored buffer ends in a marker, which the next append has to replace and not leave
    // between the events.
    log->Append(Event(13));
    expectFile({11, 12, 13}, "after a restart");
}

TEST_F(EventLogTest, RestoresTextsThatHoldTheMarkersBytesUnchanged) {
    // The marker is the byte pair C2 AC. The pound sign shares its first byte and the euro sign
    // its last, and the third character is the pair itself, so removing single bytes or inner
    // pairs would damage the text.
    const std::string text = "{\"n\":1,\"price\":\"\xC2\xA3 5, \xE2\x82\xAC 6, \xC2\xAC\"}";
    Open()->Append(text);
    EXPECT_EQ(Open()->GetDecoratedChunkForSending()->first, "{\"events\":[" + text + "]}");
}

TEST_F(EventLogTest, RenumbersChunkFilesThatACrashLeftWithGaps) {
    const LogCapture warnings;
    // Files 0 to 4 are looked at, as five chunks may be kept.
    for (const int index : {0, 2, 4}) {
        storage->Write(ChunkKey(index), AnalyticsEventLogKeeper::MarkStream(Event(index)));
    }
    auto log = Open();
    // The three files close up to numbers 0, 1 and 2 in their old order, so 4 is free again while
    // 2 is in use.
    EXPECT_EQ(log->EventsChunkCount(), 3);
    EXPECT_TRUE(storage->Exists(ChunkKey(2)));
    EXPECT_FALSE(storage->Exists(ChunkKey(4)));
    EXPECT_EQ(Drain(*log), (std::vector<int>{0, 2, 4}));
}

TEST_F(EventLogTest, DropsCutAndEmptyFilesSoThatConsumingRemovesTheRightOne) {
    // Files 0 and 2 hold nothing usable, and the buffer ends in half a marker. If the dropped
    // files kept their numbers, consuming event 1 could delete another file, and event 1 would be
    // sent again after a restart.
    storage->Write(ChunkKey(0), AnalyticsEventLogKeeper::MarkStream(""));
    storage->Write(ChunkKey(1), AnalyticsEventLogKeeper::MarkStream(Event(1)));
    storage->Write(ChunkKey(2), Event(2).substr(0, 40));  // Cut before its marker.
    storage->Write(ChunkKey(3), AnalyticsEventLogKeeper::MarkStream(Event(3)));
    storage->Write(std::string(StorageConstants::BufferFilePath), Event(4) + "\xC2");
    {
        auto log = Open();
        EXPECT_EQ(log->BufferSize(), 0);
        ASSERT_EQ(log->EventsChunkCount(), 2);
        EXPECT_EQ(Numbers(log->GetDecoratedChunkForSending()->first), std::vector<int>{1});
        log->ConsumeChunk();
    }
    // The chunk that was sent is gone for good; the other is still there after a restart.
    EXPECT_EQ(Drain(*Open()), std::vector<int>{3});
}

TEST_F(EventLogTest, ChunkFilesAreNamedAfterTheStoragePathBesideTheBareBufferFile) {
    auto log = Open();
    for (int n = 0; n < 11; ++n)
        log->Append(Event(n));
    log->Append(Event(11));
    // The slashes of the key become underscores in one flat file name, while the buffer's key has
    // no path to join.
    EXPECT_TRUE(std::filesystem::exists(folder / "raw" / "brantel_analytics_raw_Brantel_Analytics_Chunk_0.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "raw" / "Brantel_Analytics_Buffer.log"));
    EXPECT_FALSE(std::filesystem::exists(folder / "raw" / "Brantel_Analytics_Chunk_0.log"));
}

TEST_F(EventLogTest, ClosingTheBufferToSendItTellsOfTheNewChunk) {
    auto log = Open();
    int chunksCreated = 0;
    log->OnNewChunkCreated = [&] { ++chunksCreated; };
    log->Append(Event(0));
    ASSERT_TRUE(log->GetDecoratedChunkForSending());
    EXPECT_EQ(chunksCreated, 1);
    // The same chunk again, with nothing new closed.
    ASSERT_TRUE(log->GetDecoratedChunkForSending());
    EXPECT_EQ(chunksCreated, 1);
}

TEST_F(EventLogTest, ChunksThatAnEarlierBuildKeptUnderTheirBareNamesAreStillSent) {
    for (const int index : {0, 1})
        storage->Write(fmt::format("Brantel_Analytics_Chunk_{}.log", index),
                       AnalyticsEventLogKeeper::MarkStream(Event(index)));
    {
        auto log = Open();
        EXPECT_EQ(log->EventsChunkCount(), 2);
        // Has to go out behind the two chunks found under bare names.
        log->Append(Event(2));
    }
    EXPECT_FALSE(storage->Exists("Brantel_Analytics_Chunk_0.log"));
    EXPECT_EQ(Drain(*Open()), (std::vector<int>{0, 1, 2}));
}

TEST_F(EventLogTest, RefusesLimitsItCannotWorkWith) {
    EXPECT_THROW(PersistentAnalyticsEventLog::CreateAnalyticsEventLog(kStoragePath, 0, kLimitKB, storage, {}),
                 ArgumentException);
    EXPECT_THROW(PersistentAnalyticsEventLog::CreateAnalyticsEventLog(kStoragePath, 1, 0, storage, {}),
                 ArgumentException);
    // The factory takes the limit before the threshold, the reverse of CreateAnalyticsEventLog.
    // Below, a limit of 10240 and a threshold of 128 give 80 chunks and one more, hence 81.
    EXPECT_THROW(ChunkerFactory(kLimitKB, 0, "x_{}"), ArgumentException);
    const ChunkerFactory factory(10240, 128, "raw/Brantel_Analytics_Chunk_{}.log");
    EXPECT_EQ(factory.Create(storage, {})->MaxChunkCount(), 81);
    EXPECT_EQ(factory.Create(storage, {})->GetChunkFilename(2), "raw/Brantel_Analytics_Chunk_2.log");
}

// Only the closing marker is the log's: one inside is an event's own, and a file without the closing one was cut.
TEST(EventLogKeeper, KeepsAWholeFileLessItsClosingMarkerAndDropsACutOne) {
    using namespace AnalyticsEventLogKeeper;
    const std::string inner = "{\"a\":\"\xC2\xAC\"}";
    // In the second case writing broke off after the marker, and in the third the marker's bytes
    // occur only inside the text. Neither file ends in the marker, so nothing of them is kept.
    const std::pair<std::string, std::string> cases[] = {
        {MarkStream(inner), inner},
        {MarkStream(inner) + "{\"b\"", ""},
        {inner, ""},
        {"", ""},
    };
    for (const auto& [content, data] : cases) {
        // The two steps in a row must agree with Unmark, which does both at once.
        EXPECT_EQ(RemoveMarkers(EnsureStreamIntegrity(content)), data) << content;
        EXPECT_EQ(Unmark(content), data) << content;
    }
    EXPECT_EQ(ByteArrayExtensions::Combine({"a", "", "bc"}), "abc");
}

}  // namespace
}  // namespace Brantel::Testing
