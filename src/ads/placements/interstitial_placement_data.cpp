/*
 * Describes the interstitial settings that the placements manager reads: placements, global caps
 * and end-run rules. The manager picks the first global entry whose requirements pass and lets a
 * placement's own end-run data override that entry's.
 */
#include "ads/placements/interstitial_placement_data.h"

#include "ads/placements/ad_placement_data.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// For RunTimeSeconds and GroupThreshold, -1 turns the rule off, while 0 is an ordinary limit.
DESCRIBE(EndRunCapData) {
    FIELD(RunTimeSeconds, kForceSerialize);
    FIELD(InRunAdViews, kForceSerialize);
    FIELD(PreGroupAdWatchedChance, kForceSerialize);
    FIELD(PreGroupNoneAdWatchedChance, kForceSerialize);
    FIELD(PostGroupAdWatchedChance, kForceSerialize);
    FIELD(PostGroupNoneAdWatchedChance, kForceSerialize);
    FIELD(GroupThreshold, kForceSerialize);
}

DESCRIBE(InterstitialPlacementData) {
    FIELD(InterstitialRequirements);
    FIELD(EndRunCapData);
}

DESCRIBE(InterstitialsGlobalCapData) {
    FIELD(SessionCap);
    FIELD(DailyCap);
    FIELD(MinInterval);
    // -1 means no limit here, whereas the caps use UNCAPPED and ALWAYS_CAPPED.
    FIELD(DailyAdViews, kForceSerialize);
    FIELD(HourlyCap, kForceSerialize);
    FIELD(EndRunCapData);
    FIELD(Requirements);
}

DESCRIBE(InterstitialViewControl) {
    FIELD(Ignored);
    FIELD(Checked);
}

DESCRIBE(InterstitialsData) {
    FIELD(ViewControls);
    FIELD(GlobalCaps);
    FIELD(InterstitialPlacements);
}

}  // namespace Brantel::Vovezur
