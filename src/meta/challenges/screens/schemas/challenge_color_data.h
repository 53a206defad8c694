#pragma once

#include "platform/base/color.h"
#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/shared_color_receivers.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

// Every challenge names its colour schemas in its UI data; the receivers below paint the challenge widgets from them.
// A colour with no alpha hides what it would paint, so a schema in content must fill every field that it shows.

/// The colours of a tier's progress bar.
struct ChallengeTierColorData : ColorData {
    /// Null keeps the overlay's own.
    Shared<Sprite> ProgressBarOverlaySprite;
    /// Transparent by default, which hides the overlay.
    Color ProgressBarOverlayColor;
    Color ProgressBarFillColor{0.3571784f, 0.8018868f, 0.2004717f, 1};
};

/// The colours of the event widgets of the world tour and of the rows of missed rewards.
struct ChallengeEventWidgetColorData : ColorData {
    Color ScoreTypeBg;
    Color RewardsInfoBg;
    Color LockedOverlay;
    Color LockedInfoBg;
    StripedBackgroundColorData WidgetBgColorData;
};

}  // namespace Brantel::Vovezur
