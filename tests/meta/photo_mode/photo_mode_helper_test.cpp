/*
 * Checks that photo mode support is looked up one request at a time: a request made while another
 * runs is refused, and a reset drops the running one without an answer. Callbacks are recorded in
 * Answers, and frames are run until the check ends. The video height is checked apart, as plain
 * arithmetic.
 */
#include "meta/photo_mode/photo_mode_helper.h"

#include <gtest/gtest.h>

#include "meta/photo_mode/photo_mode_system.h"
#include "platform/sdk/ar_session.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/app_fixture.h"

namespace Brantel::Vovezur {
namespace {

class PhotoModeHelperTest : public Testing::AppFixture {
protected:
    // The check is static and outlives the test, and its callback points at an Answers on the
    // test's stack, so it is dropped here.
    ~PhotoModeHelperTest() override { PhotoModeHelper::Reset(); }

    struct Answers : Object {
        std::vector<bool> heard;
        void Hear(bool supported) { heard.push_back(supported); }
    };
};

TEST_F(PhotoModeHelperTest, ARequestWhileACheckRunsIsRefusedWithAnErrorAndNeverAnswered) {
    Answers first;
    Answers second;
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({&first, &Answers::Hear});
    {
        const Testing::ExpectError busy(PhotoModeHelper::BusyMessage);
        PhotoModeHelper::CheckPhotoModeConsentAndSupport({&second, &Answers::Hear});
        EXPECT_EQ(busy.Count(), 1);
    }
    ASSERT_TRUE(RunUntil([&] { return !PhotoModeHelper::IsChecking(); }));
    // The extra frames give a late answer to the refused request the chance to show itself.
    RunFrames(5);
    EXPECT_EQ(first.heard, std::vector<bool>{true});
    EXPECT_TRUE(second.heard.empty());
}

// The check is static: one that photo mode leaves behind would refuse every later request.
TEST_F(PhotoModeHelperTest, LeavingPhotoModeDropsTheCheck) {
    Answers gone;
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({&gone, &Answers::Hear});
    ASSERT_TRUE(PhotoModeHelper::IsChecking());
    PhotoModeHelper::Reset();
    EXPECT_FALSE(PhotoModeHelper::IsChecking());
    RunFrames(5);
    EXPECT_TRUE(gone.heard.empty());

    Answers next;
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({&next, &Answers::Hear});
    ASSERT_TRUE(RunUntil([&] { return !PhotoModeHelper::IsChecking(); }));
    EXPECT_EQ(next.heard, std::vector<bool>{true});
}

TEST_F(PhotoModeHelperTest, ADeviceWithoutARAnswersNo) {
    // Lack of support is still an answer: the callback hears false once, so the caller is not left
    // waiting.
    ArSession::Instance().SetSimulation({.supported = false});
    Answers answer;
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({&answer, &Answers::Hear});
    ASSERT_TRUE(RunUntil([&] { return !PhotoModeHelper::IsChecking(); }));
    EXPECT_EQ(answer.heard, std::vector<bool>{false});
}

TEST(PhotoModeSystemTest, TheVideoHeightFollowsTheScreenAndIsEven) {
    // A width of 720 on a 1080 by 2340 screen gives 720 * 2340 / 1080 = 1560, which is even
    // already.
    EXPECT_EQ(PhotoModeSystem::RecordHeightFor(720, 1080, 2340), 1560);
    // 1279.6 rounds to 1280; 1281.4 rounds to 1281, which goes down to even.
    EXPECT_EQ(PhotoModeSystem::RecordHeightFor(720, 720, 1279.6f), 1280);
    EXPECT_EQ(PhotoModeSystem::RecordHeightFor(720, 720, 1281.4f), 1280);
}

}  // namespace
}  // namespace Brantel::Vovezur
