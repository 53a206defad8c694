/*
 * Checks that scheduled notifications are kept in a file and come back after a restart or a
 * damaged file. The service is static, so each test points it at a file in its own temporary
 * folder through Open, and the fixture resets the frame loop at the end. Time moves only as far as
 * a test tells Update it has.
 */
#include "platform/sdk/local_notification_service.h"

#include <gtest/gtest.h>

#include "platform/assets/files.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/temp_folder.h"

namespace Brantel {
namespace {

class LocalNotificationServiceTest : public testing::Test {
protected:
    ~LocalNotificationServiceTest() override { FrameLoop::Reset(); }

    static LocalNotificationRecord At(int hour, std::string text) {
        LocalNotificationRecord record;
        record.FireTime = DateTime(2025, 1, 15, hour, 0, 0, DateTimeKind::Local);
        record.Text = std::move(text);
        return record;
    }

    std::filesystem::path File() const { return _folder.Path() / "local_notifications.json"; }

    Testing::TempFolder _folder;
};

TEST_F(LocalNotificationServiceTest, TheScheduleOutlastsTheProcessAndDueOnesMoveToTheTray) {
    LocalNotificationService::Open(File());
    const int late = LocalNotificationService::Send(At(20, "late"), "Default");
    const int early = LocalNotificationService::Send(At(14, "early"), "Default");
    EXPECT_NE(late, early);
    LocalNotificationService::SendWithId(At(16, "replaced"), "Default", early);
    // The reset stands for the end of the process, so what Scheduled gives after the next Open has
    // to come from the file.
    FrameLoop::Reset();

    LocalNotificationService::Open(File());
    std::vector<LocalNotificationRecord> scheduled = LocalNotificationService::Scheduled();
    // Three sends leave two records, because the third reused the id of the second. The 16:00
    // record comes first although the 20:00 one was sent before it.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Text, "replaced");
    EXPECT_EQ(scheduled[0].Id, early);
    EXPECT_EQ(scheduled[1].FireTime, DateTime(2025, 1, 15, 20, 0, 0, DateTimeKind::Local));

    std::vector<std::string> heard;
    Object listener;
    LocalNotificationService::OnNotificationReceived.Add(
        &listener, [&](const LocalNotificationRecord& record) { heard.push_back(record.Text); });
    // At 17:00 the 16:00 record is due and the 20:00 one is not, so one is heard and displayed and
    // one stays scheduled.
    LocalNotificationService::Update(DateTime(2025, 1, 15, 17, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(heard, std::vector<std::string>{"replaced"});
    EXPECT_EQ(LocalNotificationService::Displayed().size(), 1u);
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 1u);

    LocalNotificationService::DismissAll();
    LocalNotificationService::CancelAll();
    FrameLoop::Reset();
    LocalNotificationService::Open(File());
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty()) << "a cancel is kept too";
}

TEST_F(LocalNotificationServiceTest, ADamagedScheduleCountsAsNone) {
    // The cases are an empty file, JSON cut short, a list at the top level, a number where the
    // list belongs, and an entry whose time is no time.
    for (const char* text : {"", "{", "[1, 2]", R"({"scheduled": 7})", R"({"scheduled": [{"fireTime": "soon"}]})"}) {
        Files::WriteAtomically(File(), text);
        LocalNotificationService::Open(File());
        EXPECT_TRUE(LocalNotificationService::Scheduled().empty()) << text;
    }
    LocalNotificationService::Send(At(14, "after"), "Default");
    LocalNotificationService::Open(File());
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 1u) << "the next send writes a sound file";
}

}  // namespace
}  // namespace Brantel
