#pragma once

namespace Brantel::Vovezur {

/// The kinds of tooltip. The shared scene maps the kit's four generic kinds to their templates; each feature's kind
/// is declared with its template beside the feature's tooltip (`TooltipKind`).
enum class TooltipIdentifier {
    None,
    GenericClickable,
    GenericDismissable,
    GenericTimer,
    GenericDouble,
    CoinMeterAwardCenter,
    CoinMeterAwardRight,
    TopRunBracketReward,
    ScoreMultiplier,
    EliteChallenge,
    CollectionsBottom,
    CollectionsTop,
    ChallengeIcons,
    ThemedChallengeGroup,
    ThemedChallengeInstance,
};

/// The places that a hint can point at.
enum class TooltipLocation {
    Other,
    Mailbox,
    ShopButton,
    TopRunButton,
    EventsButton,
    SeasonHuntButton,
    SettingsButton,
    MeButton,
    CalendarButton,
    MissionsButton,
    CollectionsButton,
};

/// Where on its bubble a tooltip's arrow sits.
enum class TooltipArrowAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

}  // namespace Brantel::Vovezur
