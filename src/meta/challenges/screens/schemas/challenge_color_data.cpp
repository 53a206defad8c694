/*
 * Describes the fields of the two colour groups, one for a tier's progress bar and one for the
 * event widgets, under their member names.
 */
#include "meta/challenges/screens/schemas/challenge_color_data.h"

#include "platform/base/describe.h"
#include "platform/render/sprite.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeTierColorData) {
    FIELD(ProgressBarOverlaySprite);
    FIELD(ProgressBarOverlayColor);
    FIELD(ProgressBarFillColor);
}

DESCRIBE(ChallengeEventWidgetColorData) {
    FIELD(ScoreTypeBg);
    FIELD(RewardsInfoBg);
    FIELD(LockedOverlay);
    FIELD(LockedInfoBg);
    FIELD(WidgetBgColorData);
}

}  // namespace Brantel::Vovezur
