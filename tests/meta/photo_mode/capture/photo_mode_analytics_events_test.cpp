#include "meta/photo_mode/capture/photo_mode_analytics_events.h"

#include <gtest/gtest.h>

#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {
namespace {

std::vector<std::string> Keys(const AnalyticsDataEvent& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Raw())
        keys.push_back(key);
    return keys;
}

PhotoModeContentFacts Video() {
    return {.isVideo = true,
            .duration = 4,
            .averageFramerate = 58.5f,
            .assetName = "tavrin",
            .mode = "Dance",
            .isAR = true,
            .backgroundType = "studio",
            .action = "Share",
            .shareTarget = "clipboard"};
}

TEST(PhotoModeAnalyticsEventsTest, TheRecordsWriteTheirKeysInTheirOrderAndPassTheirSchemas) {
    ARContentActionEvent action;
    action.Configure(Video());
    EXPECT_EQ(Keys(action), (std::vector<std::string>{"content_type", "asset_type", "asset_name", "duration",
                                                      "ar_available", "mode", "action", "background_type"}));
    ARContentActionResultEvent result;
    result.Configure(Video());
    EXPECT_EQ(Keys(result),
              (std::vector<std::string>{"content_type", "asset_type", "asset_name", "duration", "ar_available",
                                        "social_media", "mode", "action", "avg_fps", "background_type"}));
    // AR is written as 1 or 0.
    EXPECT_EQ(std::get<int64_t>(result.Raw()[4].second), 1);

    // A save has no share target: "social_media" may be null, but it is there.
    PhotoModeContentFacts saved = Video();
    saved.shareTarget.reset();
    saved.isAR = false;
    result.Configure(saved);
    for (const AnalyticsDataEvent* event : std::vector<const AnalyticsDataEvent*>{&action, &result}) {
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
    EXPECT_EQ(std::get<int64_t>(result.Raw()[4].second), 0);
}

TEST(PhotoModeAnalyticsEventsTest, TheSchemasRequireEveryKey) {
    ARContentActionResultEvent result;
    result.Configure(Video());
    for (const char* key : {"asset_name", "ar_available", "mode", "background_type", "social_media", "avg_fps"}) {
        RawParameters without;
        for (const auto& entry : result.Raw()) {
            if (entry.first != key) without.push_back(entry);
        }
        EXPECT_NE(result.GetValidator()->Validate(result.Name, without), std::nullopt) << key;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
