/*
 * Fills three analytics events and declares the schema that goes with each. Configure clears what
 * an earlier use left behind, adds the parameters and returns the event itself, so the call can be
 * passed straight to a logging function. ConfigureValidator lists the same keys with their kinds,
 * so a key added, renamed or removed in one must be changed in the other too.
 */
#include "analytics/other/other_analytics_events.h"

#include "core/text/string_utility.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {

// Must name the same steps as the enum in the header. The names are reported as text, so renaming
// a step also changes the value sent.
DESCRIBE_ENUM(FTUEStep, None, TapToPlay, Jump1, Jump2, Roll1, Roll2, Left1, Right1, Right2, Left2);

FTUEStepEvent& FTUEStepEvent::Configure(FTUEStep step) {
    Clear();
    AddParameter("step", EnumName(step));
    return *this;
}

void FTUEStepEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("step", PropertyKind::Text);
}

AchievementCollectedEvent& AchievementCollectedEvent::Configure(const std::string& type, int32_t goal,
                                                                int32_t currentTier, int32_t nextValue) {
    Clear();
    AddParameter("type", type);
    AddParameter(Goal, goal);
    AddParameter("tier", currentTier);
    // The last argument is sent under a key that differs from its name; the tier goes out exactly
    // as passed, with no offset.
    AddParameter("keys_collected", nextValue);
    return *this;
}

void AchievementCollectedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("type", PropertyKind::Text)
        .AddMandatoryNonNull(Goal, PropertyKind::Int)
        .AddMandatoryNonNull("tier", PropertyKind::Int)
        .AddMandatoryNonNull("keys_collected", PropertyKind::Int);
}

TopRunClaimedEvent& TopRunClaimedEvent::Configure(const TopRunResult& result,
                                                  const TournamentMetaPlayer& myPlayerData) {
    Clear();
    AddParameter("week_no", result.Week);
    AddParameter("tournament_country", result.CountryID);
    AddParameter("medal", StringExtensions::ToPascalCase(result.BracketId));
    AddParameter("rank", result.Rank);
    AddParameter("score", result.Score);
    // The multiplier, character and board are taken from the player's data, the values above from
    // the week's result.
    AddParameter("score_multiplier", myPlayerData.GetMultiplier());
    AddParameter("character", myPlayerData.GetCharacterId());
    AddParameter("board", myPlayerData.GetBoardId());
    return *this;
}

void TopRunClaimedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("week_no", PropertyKind::Int)
        .AddMandatoryNonNull("tournament_country", PropertyKind::Text)
        .AddMandatoryNonNull("medal", PropertyKind::Text)
        .AddMandatoryNonNull("rank", PropertyKind::Int)
        .AddMandatoryNonNull("score", PropertyKind::Long)
        .AddMandatoryNonNull("score_multiplier", PropertyKind::Int)
        .AddMandatoryNonNull("character", PropertyKind::Text)
        .AddMandatoryNonNull("board", PropertyKind::Text);
}

}  // namespace Brantel::Vovezur
