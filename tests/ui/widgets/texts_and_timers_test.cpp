/*
 * Widgets and helpers that show numbers, fading messages, timer colours and localized times are
 * checked here by the text, colour, alpha and callback counts they produce. Pure formatters are
 * called directly, while widgets are spawned from inline JSON through the fixture's Make, which
 * also remembers the root object for later reads. Time-driven tests then alternate an action with
 * a run of simulated seconds, choosing waits that land clearly before, inside or after a phase.
 * Steps within a test build on each other, so callback counters and the current count carry over
 * from one block to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "platform/assets/catalog.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "tests/support/game/ui_fixture.h"
#include "ui/widgets/colors/thumbnail_color_data.h"
#include "ui/widgets/text/fading_text.h"
#include "ui/widgets/text/ui_animated_counting.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/time_formatter.h"
#include "ui/widgets/timers/timer_color_receiver.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

class TextsAndTimersTest : public Testing::UiFixture {
protected:
    // Returns the widget found on the spawned root or below it. The root itself stays in _object,
    // so a second call in one test would redirect Text() to the new object.
    template <class T>
    Ref<T> Make(std::string_view json) {
        _object = SpawnJson(std::string(json));
        // Frames run before the widget is handed out, so effects of enabling it, such as a
        // FadingText clearing its label, have already happened.
        RunFrames();
        return _object->GetComponentInChildren<T>();
    }
    // With no name it reads the root, otherwise a descendant. Make must have run, and the object
    // must exist and carry a TextLabel, because neither lookup is checked before use.
    std::string Text(std::string_view name = {}) const {
        const Ref<SceneObject> object = name.empty() ? _object : _object->FindDescendant(name);
        return object->GetComponent<TextLabel>()->Text();
    }

    Ref<SceneObject> _object;
};

// No settings are given, so the durations expected below rest on the widget's defaults.
constexpr auto kCounting = R"({ "literal": "", "components": { "UIAnimatedCounting": {} } })";

// Seconds depend on the minutes part being under six, not on the whole span: 5m 59s keeps them and
// 6m drops them, yet 1d 0m 30s gives "1d 30s". Fractions are cut off, so 0.4 s still reads "0s",
// whereas zero and negative spans give an empty text.
TEST_F(TextsAndTimersTest, ACountdownWritesItsTwoLeadingUnitsAndSecondsOnlyInTheLastMinutes) {
    const auto span = [](int days, int hours, int minutes, double seconds) {
        return TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
               TimeSpan::FromSeconds(seconds);
    };
    // Units in between that are zero do not use up the count, so the seconds follow hours or days with nothing between,
    // and a text may end in a space.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {span(2, 5, 3, 0), "2d 5h "},
        {span(0, 5, 3, 10), "5h 3m "},
        {span(0, 0, 3, 10), "3m 10s"},
        {span(0, 0, 7, 10), "7m "},
        {span(1, 0, 0, 30), "1d 30s"},
        {span(0, 0, 0, 45.3), "45s"},
        {span(0, 0, 0, 0.4), "0s"},
        {span(0, 0, 5, 59), "5m 59s"},
        {span(0, 0, 6, 0), "6m "},
        {span(0, 2, 0, 30), "2h 30s"},
        {TimeSpan(), ""},
        {span(0, 0, 0, -5), ""},
    };
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(TimeFormatter::FormatTimeShowNumbers(left, 2), text) << left.TotalSeconds();
    }
    // Only a change of a shown unit writes again.
    EXPECT_FALSE(TimeFormatter::TryFormatTimeShowNumbers(span(0, 5, 3, 10), span(0, 5, 3, 40), 2));
    // The earlier time comes first and the later one is formatted. Only one second passes, but 2h
    // 0m becomes 1h 59m, so both shown units change.
    EXPECT_EQ(TimeFormatter::TryFormatTimeShowNumbers(span(0, 2, 0, 0.5), span(0, 1, 59, 59.5), 2), "1h 59m ");
    // Days are folded into hours: 24 + 2 = 26. The 9 seconds are dropped.
    EXPECT_EQ(TimeFormatter::FormatTimeSimple(span(1, 2, 5, 9), SimpleTimeFormat::HoursMinutes), "26h 5m ");
    SimpleTimeData split;
    split.From(span(0, 1, 7, 5), 3);
    // The hour is left out of this format, and the seconds are padded to two digits.
    EXPECT_EQ(TimeFormatter::FormatTimeMinutesSeconds(split), "7:05");
}

TEST_F(TextsAndTimersTest, ACountTakesLongerTheFurtherItGoesUpToACap) {
    const Ref<UIAnimatedCounting> counting = Make<UIAnimatedCounting>(kCounting);
    const std::vector<std::pair<int, float>> cases{{300, 0.59f}, {1000, 0.8f}, {5000, 2.0f}, {10000, 2.5f}};
    for (const auto& [distance, seconds] : cases) {
        EXPECT_NEAR(counting->CountSeconds(0, distance), seconds, 1e-4f) << distance;
    }
    // Downwards it comes out shorter than the minimum, and from 1,667 down it is nothing.
    EXPECT_LT(counting->CountSeconds(1000, 0), 0.5f);
    EXPECT_LE(counting->CountSeconds(1667, 0), 0.0f);
}

TEST_F(TextsAndTimersTest, ACountRunsOnUnscaledTimeToItsTargetAndCallsBack) {
    const Ref<UIAnimatedCounting> counting = Make<UIAnimatedCounting>(kCounting);
    int calls = 0;
    // With scaled time frozen, any progress must come from unscaled time.
    FrameTime::SetScale(0);
    counting->DoUpdate(300, 1000, true, [&] { ++calls; });
    RunSeconds(0.3);
    EXPECT_GT(counting->CurrentValue(), 0);
    EXPECT_LT(counting->CurrentValue(), 300);
    EXPECT_EQ(calls, 0);
    // Together 0.65 s have run, just past the 0.59 s that a count of 300 takes.
    RunSeconds(0.35);
    EXPECT_EQ(Text(), "300/1,000");
    EXPECT_EQ(calls, 1);
    FrameTime::SetScale(1);

    // Nothing to count calls back at once; the next count goes on from the last.
    counting->DoUpdate(300, UIAnimatedCounting::kNoTarget, true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Text(), "300");
    counting->DoUpdate(2000, 5000, true);
    RunSeconds(0.1);
    // A restart from zero would still be well below 300 after 0.1 s of a count lasting about one
    // second.
    EXPECT_GT(counting->CurrentValue(), 300);

    // Without animation it shows the value at once, and a long count downwards ends at once.
    counting->DoUpdate(4000, 5000, false);
    EXPECT_EQ(Text(), "4,000/5,000");
    // Going from 4,000 to 0 gives a negative duration, 0.5 - 1.2, so a couple of frames are
    // enough. The two counts before it passed no callback, which is why the total becomes 3.
    counting->DoUpdate(0, 5000, true, [&] { ++calls; });
    RunFrames(2);
    EXPECT_EQ(Text(), "0/5,000");
    EXPECT_EQ(calls, 3);
    counting->Reset();
    EXPECT_EQ(counting->CurrentValue(), 0);
}

TEST_F(TextsAndTimersTest, AFadingTextStaysThenFadesOnUnscaledTimeAndCallsBack) {
    const Ref<FadingText> fading =
        Make<FadingText>(R"({ "literal": "x", "components": { "FadingText": { "label": ".:TextLabel" } } })");
    EXPECT_EQ(Text(), "") << "emptied when enabled";
    const Ref<TextLabel> label = _object->GetComponent<TextLabel>();
    int faded = 0;
    FrameTime::SetScale(0);
    // The text stays for 1 s and then fades for 0.5 s. The checks fall at 0.9 s (still opaque),
    // 1.25 s (mid-fade) and 1.55 s (done).
    fading->ShowText("Go!", 1, 0.5f, [&] { ++faded; });
    EXPECT_EQ(Text(), "Go!");
    RunSeconds(0.9);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);
    RunSeconds(0.35);
    EXPECT_GT(label->Alpha(), 0);
    EXPECT_LT(label->Alpha(), 1);
    EXPECT_EQ(faded, 0);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(label->Alpha(), 0);
    EXPECT_EQ(faded, 1);
    FrameTime::SetScale(1);

    // Hiding stops a running fade before its callback.
    fading->ShowText("Again", 0.2f, 0.2f, [&] { ++faded; });
    fading->HideText();
    // One second outlasts the 0.4 s the cancelled stay and fade would have taken, so a leftover
    // callback would show up in the count.
    RunSeconds(1);
    EXPECT_EQ(faded, 1);
    fading->FadeInText("In", 0.2f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);
    fading->FadeOutText(0.2f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(label->Alpha(), 0);
}

TEST_F(TextsAndTimersTest, ATimerTakesOnlyTimerColours) {
    const Ref<TimerColorReceiver> receiver = Make<TimerColorReceiver>(R"({ "margin": 0,
        "components": { "TimerColorReceiver": { "bg": "bg:Image", "animatedImages": ["clock:Image"],
                                                "timerText": "time:TextLabel", "endsInText": "endsIn:TextLabel" } },
        "children": { "bg": { "solid": "#ffffff" }, "clock": { "icon": "icon_info" },
                      "time": { "literal": "1h" }, "endsIn": { "literal": "Ends in" } } })");
    // Reading through Graphic lets the same lookup serve both images and labels.
    const auto color = [&](std::string_view name) {
        return _object->FindDescendant(name)->GetComponent<Graphic>()->GetColor();
    };
    // Data that is not TimerColorData must leave the graphics alone, so the background keeps the
    // white from its JSON.
    ThumbnailColorData other;
    receiver->ApplyColorData(other);
    EXPECT_EQ(color("bg"), Color::White());

    // Each field gets a different colour, so a mix-up between two targets would fail.
    TimerColorData colors;
    colors.Background = Color(0.1f, 0.2f, 0.3f, 1);
    colors.ClockColor = Color(1, 0, 0, 1);
    colors.TimeColor = Color(0, 1, 0, 1);
    colors.EndsInTimeColor = Color(0, 0, 1, 1);
    receiver->ApplyColorData(colors);
    EXPECT_EQ(color("bg"), colors.Background);
    EXPECT_EQ(color("clock"), colors.ClockColor);
    EXPECT_EQ(color("time"), colors.TimeColor);
    EXPECT_EQ(color("endsIn"), colors.EndsInTimeColor);
}

TEST_F(TextsAndTimersTest, ATimeAgoSetsTheTimeInItsSentenceWithNoStraySpace) {
    EXPECT_EQ(UIHelper::FormatTimeAgo(TimeSpan::MinValue(), TimeSpan::FromHours(3), 1), "3h ago");
    EXPECT_EQ(UIHelper::FormatTimeAgo(TimeSpan::MinValue(), TimeSpan::FromSeconds(40), 1), "40s ago");
    // These patterns contain no spaces, so one left over from the time format would show between
    // 時間 and 前. The strings must be registered before the load that reads them.
    Catalog::AddInline("localization_strings_ja", "text", R"({"ui.timer.hours": "{0}時間", "ui.time.ago": "{0}前"})");
    ASSERT_TRUE(Finish(AppManagers::Localization().Load(Culture::Get("ja"))));
    EXPECT_EQ(UIHelper::FormatTimeAgo(TimeSpan::MinValue(), TimeSpan::FromHours(3), 1), "3時間前");
}

// The start of 185 s leaves room for the waits: after 2.05 + 1.05 + 1.05 s about 180.85 s remain,
// less whatever the language load used. The later checks for "3 Min." need it to stay at or above
// 180, so longer waits would break them.
TEST_F(TextsAndTimersTest, ACountdownGoesOnThroughALanguageLoadAndExpiresOnce) {
    Catalog::AddInline("localization_strings_de", "text",
                       R"({"ui.timer.minutes": "{0} Min.", "ui.timer.seconds": "{0} Sek.", "ends": "Noch {0}"})");
    const Ref<UITimeUpdater> timer = Make<UITimeUpdater>(
        R"({ "text": "", "components": { "UITimeUpdater": { "timerText": ".:RichTextLocalized" } } })");
    int expired = 0;
    timer->OnTimeExpired.Add([&] { ++expired; });
    timer->Init(AppCore::Time().UTCTime() + TimeSpan::FromSeconds(185));
    // No frame has run since Init, so Init itself writes the first text.
    EXPECT_EQ(Text(), "3m 5s");

    ASSERT_TRUE(Finish(AppManagers::Localization().Load(Culture::Get("de"))));
    const std::string german = Text();
    // Only the start and end are compared, since the load may take time and change the seconds in
    // between.
    EXPECT_TRUE(german.starts_with("3 Min. ") && german.ends_with(" Sek."))
        << "the time follows the language: " << german;
    RunSeconds(2.05);
    EXPECT_NE(Text(), german) << "and keeps counting";
    // A key set while the countdown runs counts once its texts are looked up again.
    timer->SetTextKey("ends");
    RunSeconds(1.05);
    // The new key has no effect yet, so the text still begins with the bare time instead of
    // "Noch".
    EXPECT_TRUE(Text().starts_with("3 Min. ")) << Text();
    timer->UpdateLocalizedStrings();
    RunSeconds(1.05);
    EXPECT_TRUE(Text().starts_with("Noch 3 Min. ")) << Text();

    // This is longer than the roughly 181 s left, so the end is passed within the wait.
    RunSeconds(190);
    EXPECT_EQ(expired, 1);
    // At expiry the widget shows zero seconds, although the formatter alone gives an empty text
    // for a zero span.
    EXPECT_EQ(Text(), "Noch 0 Sek.");
    // Further frames after the end must not raise the event again.
    RunSeconds(3);
    EXPECT_EQ(expired, 1);
}

}  // namespace

}  // namespace Brantel::Vovezur
