/*
 * Checks how a profile's tutorial progress is written, asked about, merged with a cloud copy and
 * carried over from an older file. The tests start profiles through the fixture, act on the
 * current profile's TutorialModel and read it back, in the saving test from a second start.
 * Questions put to the model can add records to it, so the order of lookups matters.
 */
#include "runner/session/tutorial/tutorial_model.h"

#include "tests/support/game/profile_fixture.h"

namespace Brantel::Vovezur {
namespace {

using TutorialInProfile = Testing::ProfileFixture;
using enum TutorialID;

TEST_F(TutorialInProfile, ProgressIsSavedWithItsFirstTimesAndANewProfileIsNeverPatched) {
    const DateTime first = DateTime::Utc(2025, 1, 2);
    const Profiles profiles = Start();
    // Both marks are made twice, a day apart. The second pass, dated 3 January, must not move the
    // times stored for 2 January.
    for (const DateTime time : {first, first.AddDays(1)}) {
        profiles->Current()->Tutorial->MarkCompletedStep(FTUERun, TutorialSteps::RunTutorialStart, time);
        profiles->Current()->Tutorial->MarkCompletedTutorial(PhotoMode, time);
    }
    Drain(*profiles);

    const Shared<TutorialModel> saved = Start()->Current()->Tutorial;
    EXPECT_FALSE(saved->IsTutorialSetCompleted(FTUERun));
    EXPECT_EQ(saved->GetTutorialCompleteData(FTUERun).CompletedSteps.At(TutorialSteps::RunTutorialStart), first);
    EXPECT_EQ(saved->GetTutorialCompletionTime(PhotoMode), first);
}

// A question about a tutorial never started leaves an empty record behind, which answers "not yet" and "now".
TEST_F(TutorialInProfile, AskingAboutAnUnknownTutorialAddsAnEmptyRecord) {
    const Shared<TutorialModel> model = Start()->Current()->Tutorial;
    // Find looks without adding a record, so it can tell the state before the question from the
    // state after it.
    ASSERT_EQ(model->TutorialCompleted.Find(PhotoMode), nullptr);
    EXPECT_FALSE(model->IsTutorialSetCompleted(PhotoMode));
    const TutorialCompleteData* asked = model->TutorialCompleted.Find(PhotoMode);
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(asked->CompletedTime.has_value());
    EXPECT_TRUE(asked->CompletedSteps.empty());

    ASSERT_EQ(model->TutorialCompleted.Find(MysteryHurdle), nullptr);
    EXPECT_EQ(model->GetTutorialCompletionTime(MysteryHurdle), Clock::UtcNow());
    EXPECT_NE(model->TutorialCompleted.Find(MysteryHurdle), nullptr);
}

TEST_F(TutorialInProfile, AMergeCompletesTheFirstRunAndTheModesButNotPhotoMode) {
    const std::string done = R"({"CompletedTime":"2024-05-01T00:00:00Z"})";
    // Doubled braces come out as single ones and {0} repeats one record, so tutorials 0, 1 and 3
    // are all completed on 1 May 2024.
    const std::string cloud = fmt::format(R"({{"TutorialCompleted":{{"0":{0},"1":{0},"3":{0}}}}})", done);
    const Shared<TutorialModel> once = StartAndMerge(Testing::CloudText("tutorial", 2, cloud))->Current()->Tutorial;
    // The first merge stamps the first run with the current time, not with the cloud's; after the
    // same merge is repeated, the cloud's 1 May 2024 stands.
    EXPECT_EQ(once->GetTutorialCompleteData(FTUERun).CompletedTime, Clock::UtcNow());
    EXPECT_TRUE(once->IsHoverboardUsed && once->IsTutorialSetCompleted(MysteryHurdle));
    EXPECT_FALSE(once->IsTutorialSetCompleted(PhotoMode));

    const Shared<TutorialModel> twice = StartAndMerge(Testing::CloudText("tutorial", 2, cloud))->Current()->Tutorial;
    EXPECT_EQ(twice->GetTutorialCompletionTime(FTUERun), DateTime::Utc(2024, 5, 1));
}

TEST_F(TutorialInProfile, AVersionOneFileKeepsItsCompletionButNotTheSkipsBoard) {
    WriteModel("tutorial.json", 1, R"({"RunTutorialCompleted":true,"HoverboardAllowed":true})");
    const Shared<TutorialModel> migrated = Start()->Current()->Tutorial;
    EXPECT_TRUE(migrated->IsTutorialSetCompleted(FTUERun));
    EXPECT_FALSE(migrated->IsHoverboardUsed);
}

}  // namespace
}  // namespace Brantel::Vovezur
