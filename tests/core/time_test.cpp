/*
 * Tests the game's clock and the helpers for dates, intervals and durations. The fixture's frames
 * have a length that the test chooses and its clock moves only when told to, so the results are
 * exact. A spawned TimeBehavior carries each frame's values into VovezurTime, which the tests read
 * after running frames.
 */
#include "core/events/event_provider.h"
#include "core/time/date_time_cache.h"
#include "core/time/date_time_extensions.h"
#include "core/time/int_interval.h"
#include "core/time/serialized_date_time.h"
#include "core/time/simple_time_data.h"
#include "core/time/time_behavior.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "json/json_api.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

class GameTime : public SceneFixture {};

TEST_F(GameTime, TheFrameAfterAnAbsenceNeverReachesTheGame) {
    Spawn<TimeBehavior>();
    RunFrames();
    EventProvider::BootstrapCompleted.DispatchEvent();
    const int captured = VovezurTime::frameCount;
    FrameLoop::NotifyFocus(true);
    // Two frames of a minute each after the focus returns are held back, and the published count
    // stands still. The next ordinary frame publishes all three at once in the count, but only its
    // own length as the delta.
    RunFrames(2, 60);
    EXPECT_EQ(VovezurTime::frameCount, captured);
    RunFrames();
    EXPECT_EQ(VovezurTime::frameCount, captured + 3);
    EXPECT_FLOAT_EQ(VovezurTime::deltaTime, kFrameSeconds);
}

TEST_F(GameTime, FactorsMultiplyAndRampsGoOnFromWhereTheyAreEvenInAPause) {
    using namespace TimeScaleController;
    Spawn<TimeBehavior>();
    ChangeTimeScale(TimeScaleKey::Tutorial, 0, 0.5f);
    ChangeTimeScale(TimeScaleKey::Pause, 0);
    // The ramp takes 0.25 of its 0.5 seconds here and stands at half, although the pause keeps the
    // product at zero: ramps run on unscaled time.
    RunFrames(2, 0.125);
    EXPECT_EQ(VovezurTime::deltaTime, 0);

    ChangeTimeScale(TimeScaleKey::Pause, 1);
    EXPECT_EQ(TimeScale(), 0.5f);
    ChangeTimeScale(TimeScaleKey::Tutorial, 1, 0.25f);
    RunFrames(1, 0.125);
    // The new ramp starts from the 0.5 that was reached, not from the old target, so half of its
    // 0.25 seconds gives 0.75. The frame of a whole second after it stops at the target. The steps
    // are binary fractions, which lets the floats be compared exactly.
    EXPECT_EQ(VovezurTime::timeScale, 0.75f);
    RunFrames(1, 1);
    EXPECT_EQ(VovezurTime::timeScale, 1);
}

TEST_F(GameTime, ACachedDateLastsOneSecond) {
    int asked = 0;
    DateTimeCache cache([&] { return ++asked, Clock::UtcNow(); });
    const DateTime first = cache.GetTime();
    EXPECT_EQ(asked, 2);  // Made, then asked afresh at the first read.
    TestClock().AdvanceSeconds(1);
    // At exactly one second the value still counts as fresh; one millisecond more makes the cache
    // ask again.
    EXPECT_EQ(cache.GetTime(), first);
    TestClock().AdvanceSeconds(0.001);
    EXPECT_EQ(cache.GetTime(), Clock::UtcNow());
    EXPECT_EQ(asked, 3);
}

TEST_F(GameTime, DateHelpersMindTheZone) {
    using namespace DateTimeExtensions;
    TestClock().SetZone(TimeZone::Fixed(TimeSpan::FromHours(13)));
    TestClock().SetUtcNow(DateTime::Utc(2025, 1, 15, 12));
    // At 12:00 UTC it is already 01:00 on the 16th in this zone. The date comes from there, while
    // the time of day is taken over without conversion, even from a UTC value.
    EXPECT_EQ(ToLocalToday(DateTime::Utc(2001, 5, 5, 18, 30)), DateTime(2025, 1, 16, 18, 30));
    EXPECT_EQ(ToUnixTimeMilliseconds(DateTime(1970, 1, 1, 13, 0, 1)), 1000);
    EXPECT_TRUE(VovezurTime::IsEqual(Clock::UtcNow(), Clock::LocalNow()));
    // Two absent dates do not count as equal.
    EXPECT_FALSE(VovezurTime::IsEqual(std::nullopt, std::nullopt));
    EXPECT_EQ(RoundUp(DateTime(2025, 1, 1, 10, 7), TimeSpan::FromMinutes(15)), DateTime(2025, 1, 1, 10, 15));
    EXPECT_EQ(SerializedDateTime(Clock::LocalNow()).ToDateTime(), Clock::LocalNow());
}

// The one interval of whole numbers, which content writes as the packs' ranges of amounts.
TEST(IntIntervals, ReadFromContentAndMeasureBackwards) {
    EXPECT_EQ(JsonApi::Deserialize<IntInterval>(R"({"start": 500, "end": 5000})").GetLength(), 4500);
    // The length is end minus start, with no sorting or clamping: 2 - 7 = -5.
    EXPECT_EQ((IntInterval{7, 2}).GetLength(), -5);
}

TEST(Durations, SplitIntoTheUnitsAskedFor) {
    const auto split = [](const char* duration, auto units) {
        SimpleTimeData data;
        data.From(*TimeSpan::TryParse(duration), units);
        return fmt::format("{} {} {} {} {}", data.Days, data.Hours, data.Minutes, data.Seconds, data.Milliseconds);
    };
    EXPECT_EQ(split("1.02:03:04.005", 2), "1 2 0 0 0");
    // A number asks for that many units, counted from the largest and passing over zeros: two
    // hours and four seconds make two, with no minutes between them. In the next case the
    // milliseconds come along with the seconds without counting as a unit.
    EXPECT_EQ(split("02:00:04", 2), "0 2 0 4 0");
    EXPECT_EQ(split("00:00:45.3", 1), "0 0 0 45 300");
    // Days were not asked for, so they turn into hours, 24 + 2 = 26, and the 9 seconds are
    // dropped.
    EXPECT_EQ(split("1.02:05:09", SimpleTimeFormat::HoursMinutes), "0 26 5 0 0");
}

}  // namespace
}  // namespace Brantel::Testing
