/*
 * Checks the two analytics records that photo mode writes about captured content, one for an
 * action and one for its result. Each record is configured, then read back through its raw list of
 * key and value pairs, where position matters as much as content. The same list is handed to the
 * record's own validator, first complete and then with one key taken out.
 */
#include "meta/photo_mode/capture/photo_mode_analytics_events.h"

#include <gtest/gtest.h>

#include "analytics/analytics_data_event_validator.h"

namespace Brantel::Vovezur {
namespace {

// Keeps the order of the raw list and any repeats, so a comparison with it checks both.
std::vector<std::string> Keys(const AnalyticsDataEvent& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Raw())
        keys.push_back(key);
    return keys;
}

using Action = ARContentActionEvent;
using Result = ARContentActionResultEvent;

// Fills a result record with a valid video, leaving open only the two values the tests vary. It
// returns what Configure returns, so a caller can check that this is the same record.
Result& ConfigureVideo(Result& result, std::optional<std::string> target = "clipboard", bool ar = true) {
    return result.Configure(Result::ContentTypes::Video, Result::AssetTypes::Character, "tavrin", 4, ar,
                            std::move(target), PhotoModeAnimationKey::Dance, Result::Actions::Share, 58.5f, "studio");
}

// The index must be in range and hold a string: std::get throws on a value of another type, such
// as the integer written for AR.
std::string TextAt(const AnalyticsDataEvent& event, size_t index) {
    return std::get<std::string>(event.Raw()[index].second);
}

TEST(PhotoModeAnalyticsEventsTest, TheRecordsWriteTheirKeysInTheirOrderAndPassTheirSchemas) {
    Action action;
    action.Configure(Action::ContentTypes::Photo, Action::AssetTypes::Character, "tavrin", 0, false,
                     PhotoModeAnimationKey::Crew, Action::Actions::Delete, "studio");
    EXPECT_EQ(Keys(action), (std::vector<std::string>{"content_type", "asset_type", "asset_name", "duration",
                                                      "ar_available", "mode", "action", "background_type"}));
    // The enumerations are written by their names.
    EXPECT_EQ(TextAt(action, 0), "Photo");
    EXPECT_EQ(TextAt(action, 1), "Character");
    EXPECT_EQ(TextAt(action, 5), "Crew");
    EXPECT_EQ(TextAt(action, 6), "Delete");

    Result result;
    EXPECT_EQ(&ConfigureVideo(result), &result) << "Configure returns the record";
    // The result has two keys more than the action. "social_media" comes before "mode", so from
    // there on positions shift by one: "mode" is at 5 in the action and at 6 here.
    EXPECT_EQ(Keys(result),
              (std::vector<std::string>{"content_type", "asset_type", "asset_name", "duration", "ar_available",
                                        "social_media", "mode", "action", "avg_fps", "background_type"}));
    EXPECT_EQ(TextAt(result, 0), "Video");
    EXPECT_EQ(TextAt(result, 6), "Dance");
    EXPECT_EQ(TextAt(result, 7), "Share");
    // AR is written as 1 or 0.
    EXPECT_EQ(std::get<int64_t>(result.Raw()[4].second), 1);

    // A save has no share target: "social_media" may be null, but it is there.
    ConfigureVideo(result, std::nullopt, /*ar=*/false);
    // An empty optional from Validate means no complaint. The action passes with a duration of 0,
    // and the result with a null share target.
    for (const AnalyticsDataEvent* event : std::vector<const AnalyticsDataEvent*>{&action, &result}) {
        EXPECT_EQ(event->GetValidator()->Validate(event->Name, event->Raw()), std::nullopt) << event->Name;
    }
    // Configuring the record again replaced the earlier values in place, so AR is still at
    // position 4 and now reads 0.
    EXPECT_EQ(std::get<int64_t>(result.Raw()[4].second), 0);
}

TEST(PhotoModeAnalyticsEventsTest, TheSchemasRequireEveryKey) {
    Result result;
    ConfigureVideo(result);
    // "social_media" belongs in this list although its value may be null: a null entry passes, a
    // missing one does not.
    for (const char* key : {"asset_name", "ar_available", "mode", "background_type", "social_media", "avg_fps"}) {
        // The rest of the record is kept as it was, so that the missing key is the only thing to
        // complain about.
        RawParameters without;
        for (const auto& entry : result.Raw()) {
            if (entry.first != key) without.push_back(entry);
        }
        EXPECT_NE(result.GetValidator()->Validate(result.Name, without), std::nullopt) << key;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
