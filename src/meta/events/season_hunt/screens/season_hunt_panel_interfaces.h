#pragma once

#include "meta/events/season_hunt/season_hunt.h"

namespace Brantel::Vovezur {

class SeasonHuntTierWidget;

/// What a tier widget may ask of the panel that shows it.
class ISeasonHuntPanel {
public:
    virtual ~ISeasonHuntPanel() = default;
    virtual SeasonHuntTierVisualState GetTierVisualState(int tierIndex) const = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) const = 0;
    virtual void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) = 0;
    virtual void HandleTrySkipTier() = 0;
};

/// Looks that a sequence holds over the panel's own while it plays.
class ITierVisualOverride {
public:
    virtual ~ITierVisualOverride() = default;
    /// `Default` leaves the tier its own look.
    virtual SeasonHuntTierVisualState GetTierVisualStateOverride(int tierIndex) const = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) const = 0;
    virtual void HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) = 0;
};

}  // namespace Brantel::Vovezur
