#pragma once

#include <vector>

#include "meta/events/season_hunt/season_hunt.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseRewardWidget;
class SeasonHuntPanel;

/// How a tier looks in the ladder.
enum class SeasonHuntTierVisualState {
    Default = 0,
    Claimable = 1,
    Unlocked = 2,
    Claimed = 3,
    Locked = 4,
    TimeGated = 5,
    ClaimableBlocked = 6
};

/// The elements that show in one look.
struct SeasonHuntTierVisuals {
    SeasonHuntTierVisualState State = SeasonHuntTierVisualState::Default;
    std::vector<Ref<SceneObject>> Elements;
};

/// One tier of the ladder: its number or gift mark, its look, its rewards with their claimed marks, and on the
/// current tier the skip.
class SeasonHuntTierWidget final : public UIRecycleScrollingElement {
public:
    void Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel);
    void CleanupElement() override;
    void OnMainRewardClicked();
    void OnSkipTierClicked();
    const Shared<SeasonHuntTier>& Tier() const { return _tier; }
    SeasonHuntTierVisualState VisualState() const { return _visualState; }
    Ref<SceneObject> TipAnchor() const;

private:
    DESCRIBED(SeasonHuntTierWidget);

    Ref<TextLabel> _tierNumber;
    Ref<SceneObject> _giftRoot;
    Ref<SceneObject> _labelRoot;
    std::vector<SeasonHuntTierVisuals> _visuals;
    std::vector<Ref<BaseRewardWidget>> _rewardSlots;
    std::vector<Ref<SceneObject>> _claimedMarks;
    Ref<SceneObject> _specialVisuals;
    Ref<SceneObject> _tooltipAnchor;
    std::vector<Ref<SceneObject>> _currentTierElements;

    Shared<SeasonHuntTier> _tier;
    Ref<SeasonHuntPanel> _panel;
    SeasonHuntTierVisualState _visualState = SeasonHuntTierVisualState::Default;
};

}  // namespace Brantel::Vovezur
