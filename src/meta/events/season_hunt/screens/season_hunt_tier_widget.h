#pragma once

#include <vector>

#include "meta/events/season_hunt/screens/season_hunt_panel_interfaces.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "platform/animation/tween.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Camera;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseRewardWidget;
class SeasonHuntPanel;

/// A tier's number, or the gift mark of a free tier.
class SeasonHuntTierLabel final : public Component {
public:
    void SetData(const SeasonHuntTier& tier);

private:
    DESCRIBED(SeasonHuntTierLabel);

    Ref<TextLabel> _tierNumber;
    Ref<SceneObject> _labelRoot;
    Ref<SceneObject> _giftRoot;
};

/// The elements, and the label, that show in one look.
struct SeasonHuntTierVisuals {
    void SetActive(bool enabled) const;
    void UpdateLabel(const SeasonHuntTier& tier) const;

    SeasonHuntTierVisualState State = SeasonHuntTierVisualState::Default;
    Ref<SeasonHuntTierLabel> Label;
    std::vector<Ref<SceneObject>> Elements;
};

/// What a reward of a tier that stands out adds: a copy of the template under the root.
struct SeasonRewardSpecialVisual {
    Ref<Transform> Root;
    Ref<SceneObject> Template;
};

/// One reward of a tier, with its claimed mark and, on a tier that stands out, its special visuals, made once.
class SeasonRewardItemWidget final : public Component {
public:
    /// The camera and root draw the reward's model, if it has one.
    void SetData(Shared<RewardItemData> reward, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void SetData(Shared<RewardItemData> reward, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void ShowSpecialVisuals();
    void Cleanup();
    size_t SpecialVisualsShown() const { return _createdSpecialVisuals.size(); }

private:
    DESCRIBED(SeasonRewardItemWidget);

    void DestroySpecialVisuals();

    Ref<BaseRewardWidget> _reward;
    Ref<SceneObject> _claimedRoot;
    Ref<SceneObject> _unclaimedRoot;
    Ref<SceneObject> _checkmark;
    std::vector<SeasonRewardSpecialVisual> _specialVisualElements;
    std::vector<Ref<SceneObject>> _createdSpecialVisuals;
};

/// A tier's rewards, one to a slot; the slots beyond them are off, and rewards beyond the slots are not shown.
class SeasonTierRewardItemsWidget final : public Component {
public:
    void SetRewards(const RewardList& rewards, bool showSpecialVisuals, Ref<Camera> renderCamera,
                    Ref<Transform> modelRoot);
    void SetIcon(bool claimed);
    void SetData(const RewardList& rewards, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void Cleanup();

private:
    DESCRIBED(SeasonTierRewardItemsWidget);

    std::vector<Ref<SeasonRewardItemWidget>> _slots;
    Ref<SceneObject> _checkmark;
};

/// One tier of the ladder: its number or gift mark, its look, its rewards with their claimed marks, and on the current
/// tier the divider and the skip. It plays the divider and unlock animations that the unlock sequence asks for.
class SeasonHuntTierWidget : public UIRecycleScrollingElement {
public:
    /// The camera and root draw the models of the tier's rewards.
    void Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel, Ref<Camera> renderCamera,
                  Ref<Transform> renderModelRoot);
    void CleanupElement() override;
    virtual void PlayUnlockAnimation(float delay, bool becomeClaimable);
    virtual void OnMainRewardClicked();
    void OnSkipTierClicked();
    void PlayShowDividerAnimation(bool timeGated);
    void PlayHideDividerAnimation();
    void PrepareForUnlockAnimation();
    const Shared<SeasonHuntTier>& Tier() const { return _tier; }
    SeasonHuntTierVisualState VisualState() const { return _visualState; }
    Ref<SceneObject> TipAnchor() const;
    bool IsUnlockAnimationPlaying() const { return _unlockTimeline.IsActive(); }

protected:
    void OnDisabled() override;

private:
    DESCRIBED(SeasonHuntTierWidget);

    void RefreshVisuals();
    void PlayClip(std::string_view clip);

    std::vector<SeasonHuntTierVisuals> _visuals;
    Ref<SeasonTierRewardItemsWidget> _rewardsWidget;
    Ref<SceneObject> _tooltipAnchor;
    std::vector<Ref<SceneObject>> _currentTierElements;
    /// The line above the current tier, plain and on a tier that waits for its day.
    Ref<SceneObject> _divider;
    Ref<SceneObject> _dividerTimeGated;
    /// Lights up as the tier unlocks.
    Ref<SceneObject> _unlockFlash;
    Ref<Transform> _card;

    Shared<SeasonHuntTier> _tier;
    Ref<SeasonHuntPanel> _panel;
    SeasonHuntTierVisualState _visualState = SeasonHuntTierVisualState::Default;
    Tween _unlockTimeline;
    Tween _clip;
};

/// The repeating tier at the ladder's end. It unlocks with the ladder, without an animation of its own.
class SeasonHuntRepeatingTierWidget final : public SeasonHuntTierWidget {
public:
    void PlayUnlockAnimation(float, bool) override {}

private:
    DESCRIBED(SeasonHuntRepeatingTierWidget);
};

}  // namespace Brantel::Vovezur
