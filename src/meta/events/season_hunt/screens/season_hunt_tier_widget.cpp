/*
 * Shows one tier of a season's ladder in a recycled scrolling list. Populate takes the tier and
 * its panel, asks the panel which look applies, turns on that look alone, stops any running clip
 * and passes the rewards down to the slot widgets. Because the same widget is filled again and
 * again, each fill has to undo what the last tier left behind. Two tweens carry the animation: one
 * waits out the unlock delay and then swaps the look, the other plays the current clip. Clicks go
 * back to the panel, which decides on claims and skips.
 */
#include "meta/events/season_hunt/screens/season_hunt_tier_widget.h"

#include "app/app_managers.h"
#include "json/field_flag_attributes.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SeasonHuntTierVisualState, Default, Claimable, Unlocked, Claimed, Locked, TimeGated, ClaimableBlocked);

DESCRIBE(SeasonHuntTierLabel) {
    FIELD(_tierNumber);
    FIELD(_labelRoot);
    FIELD(_giftRoot);
}

DESCRIBE(SeasonHuntTierVisuals) {
    // Stored as the enum's name, not its number, so the names listed above are part of the data.
    FIELD(State, "state", kEnumAsString);
    FIELD(Label, "label", OptionalReference());
    FIELD(Elements, "elements");
}

DESCRIBE(SeasonRewardSpecialVisual) {
    FIELD(Root, "root");
    FIELD(Template, "template");
}

DESCRIBE(SeasonRewardItemWidget) {
    FIELD(_reward);
    FIELD(_claimedRoot, OptionalReference());
    FIELD(_unclaimedRoot, OptionalReference());
    FIELD(_checkmark, OptionalReference());
    FIELD(_specialVisualElements);
}

DESCRIBE(SeasonTierRewardItemsWidget) {
    FIELD(_slots);
    FIELD(_checkmark, OptionalReference());
}

DESCRIBE(SeasonHuntTierWidget) {
    FIELD(_visuals);
    FIELD(_rewardsWidget);
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_currentTierElements);
    FIELD(_divider, OptionalReference());
    FIELD(_dividerTimeGated, OptionalReference());
    FIELD(_unlockFlash, OptionalReference());
    FIELD(_card, OptionalReference());
    METHOD(OnMainRewardClicked);
    METHOD(OnSkipTierClicked);
}

DESCRIBE(SeasonHuntRepeatingTierWidget) {}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The label and the looks.

void SeasonHuntTierLabel::SetData(const SeasonHuntTier& tier) {
    // Exactly one of the two roots is on. The number is written for a gift tier too, where its
    // root is hidden.
    SetActive(_giftRoot, tier.IsGift());
    SetActive(_labelRoot, !tier.IsGift());
    if (_tierNumber) _tierNumber->SetText(AppManagers::Localization().FormatNumber(tier.TierIndex));
}

// Reaches the label through its object, since the label is a component and the elements are scene
// objects.
void SeasonHuntTierVisuals::SetActive(bool enabled) const {
    for (const Ref<SceneObject>& element : Elements) {
        // The qualified name is needed: inside this struct a plain SetActive would find the
        // member, which takes only a flag.
        Vovezur::SetActive(element, enabled);
    }
    if (Label) Label->GetObject().SetActive(enabled);
}

void SeasonHuntTierVisuals::UpdateLabel(const SeasonHuntTier& tier) const {
    if (Label) Label->SetData(tier);
}

// A tier's rewards.

void SeasonRewardItemWidget::SetData(Shared<RewardItemData> reward, bool showSpecialVisuals, Ref<Camera> renderCamera,
                                     Ref<Transform> modelRoot) {
    // The camera and model root are handed over ahead of the reward, so they are already in place
    // when it is set.
    if (_reward) {
        _reward->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
        _reward->SetData(std::move(reward));
    }
    if (showSpecialVisuals) {
        ShowSpecialVisuals();
    } else {
        DestroySpecialVisuals();
    }
}

// Adds the claimed marks to the shorter overload, which leaves all three of them as they were.
void SeasonRewardItemWidget::SetData(Shared<RewardItemData> reward, bool claimed, bool showSpecialVisuals,
                                     Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    SetData(std::move(reward), showSpecialVisuals, std::move(renderCamera), std::move(modelRoot));
    SetActive(_claimedRoot, claimed);
    SetActive(_unclaimedRoot, !claimed);
    SetActive(_checkmark, claimed);
}

void SeasonRewardItemWidget::ShowSpecialVisuals() {
    // The copies outlive a single fill, so filling the slot again for another special tier reuses
    // them instead of stacking a second set.
    if (!_createdSpecialVisuals.empty()) return;
    for (const SeasonRewardSpecialVisual& element : _specialVisualElements) {
        // A pair that lacks its root or its template is skipped. If every pair is skipped the list
        // stays empty, and the next call goes through them again.
        if (!element.Root || !element.Template) continue;
        const Ref<SceneObject> copy = Instantiate(element.Template, element.Root);
        copy->SetActive(true);
        copy->GetTransform().SetLocalPosition(Vector3());
        _createdSpecialVisuals.push_back(copy);
    }
}

void SeasonRewardItemWidget::DestroySpecialVisuals() {
    for (const Ref<SceneObject>& created : _createdSpecialVisuals) {
        if (created) created->Destroy();
    }
    // Emptying the list is what lets ShowSpecialVisuals make copies again later.
    _createdSpecialVisuals.clear();
}

// Cleans only the reward widget. Special visuals stay until a SetData call that does not ask for
// them.
void SeasonRewardItemWidget::Cleanup() {
    if (_reward) _reward->Cleanup();
}

void SeasonTierRewardItemsWidget::SetRewards(const RewardList& rewards, bool showSpecialVisuals,
                                             Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const Ref<SeasonRewardItemWidget>& slot = _slots[i];
        if (!slot) continue;
        // With four slots and two rewards, slots 0 and 1 are on and slots 2 and 3 are off. A null
        // reward also turns its slot off, and the later rewards keep their own places.
        const bool shown = i < rewards.size() && rewards[i];
        slot->GetObject().SetActive(shown);
        // The camera and root are copied here, not moved, because the following slots need them as
        // well.
        if (shown) slot->SetData(rewards[i], showSpecialVisuals, renderCamera, modelRoot);
    }
}

// Sets the one checkmark of the whole tier. The slots' own claimed marks are not touched on this
// path, as SetRewards uses the overload without the claimed flag.
void SeasonTierRewardItemsWidget::SetIcon(bool claimed) {
    SetActive(_checkmark, claimed);
}

void SeasonTierRewardItemsWidget::SetData(const RewardList& rewards, bool claimed, bool showSpecialVisuals,
                                          Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    SetRewards(rewards, showSpecialVisuals, std::move(renderCamera), std::move(modelRoot));
    SetIcon(claimed);
}

void SeasonTierRewardItemsWidget::Cleanup() {
    // Goes through hidden slots too, since a slot that is off now may have been filled for an
    // earlier tier.
    for (const Ref<SeasonRewardItemWidget>& slot : _slots) {
        if (slot) slot->Cleanup();
    }
}

// A tier.

void SeasonHuntTierWidget::Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel, Ref<Camera> renderCamera,
                                    Ref<Transform> renderModelRoot) {
    // The tier must not be null and the rewards widget must be set: both are used below without a
    // check.
    _panel = Ref<SeasonHuntPanel>(&panel);
    _tier = std::move(tier);
    const bool current = panel.IsTierDisplayedAsCurrent(_tier->TierIndex);
    for (const Ref<SceneObject>& element : _currentTierElements) {
        SetActive(element, current);
    }
    // The state has to be stored before RefreshVisuals, which picks the look by it.
    _visualState = panel.GetTierVisualState(_tier->TierIndex);
    RefreshVisuals();
    // A recycled widget may still have a scaled card, a lit flash or a shrunken divider. Reset
    // restores these, but leaves the plain divider's on or off state to the next line.
    PlayClip("Reset");
    SetActive(_divider, current);

    const bool claimed = _tier->IsMainRewardClaimed();
    const RewardList rewards = Seasons().GetDisplayedTierRewards(_tier->TierIndex);
    // Special visuals are for rewards still to be had, so a claimed tier passes false and any
    // copies made earlier are destroyed.
    _rewardsWidget->SetData(rewards, claimed, !claimed && _tier->HasSpecialVisuals(), std::move(renderCamera),
                            std::move(renderModelRoot));
}

// Turns every look off before turning one on, so an element listed in two looks ends up on when
// either is chosen. If two entries share a state the last one wins, and with no match the tier is
// left with no look showing.
void SeasonHuntTierWidget::RefreshVisuals() {
    const SeasonHuntTierVisuals* shown = nullptr;
    for (const SeasonHuntTierVisuals& visuals : _visuals) {
        visuals.SetActive(false);
        if (visuals.State == _visualState) shown = &visuals;
    }
    if (!shown) return;
    shown->SetActive(true);
    shown->UpdateLabel(*_tier);
}

void SeasonHuntTierWidget::PlayClip(std::string_view clip) {
    // One clip runs at a time: starting any clip, Reset included, stops the one before it.
    _clip.Kill();
    // Without a card of its own the whole widget is scaled.
    const Ref<Transform> card = _card ? _card : Ref<Transform>(&GetTransform());
    if (clip == "Reset") {
        card->SetLocalScale(Vector3(1));
        SetActive(_unlockFlash, false);
        SetActive(_dividerTimeGated, false);
        if (_divider) _divider->GetTransform().SetLocalScale(Vector3(1));
    } else if (clip == "HideDivider") {
        if (!_divider) return;
        // Shrinks the line along x to nothing and turns it off only at the end. The callback holds
        // the divider itself, so it does not reach back into the widget.
        _clip = Tweens::Scale(Ref<Transform>(&_divider->GetTransform()), Vector3(0, 1, 1), 0.25f)
                    .SetUnscaled()
                    .OnComplete([divider = _divider] { divider->SetActive(false); });
    } else if (clip == "ShowDivider" || clip == "ShowDividerTimeGated") {
        if (!_divider) return;
        _divider->SetActive(true);
        // Also turns the time-gated mark off when the plain clip plays on a divider that showed it
        // before.
        SetActive(_dividerTimeGated, clip == "ShowDividerTimeGated");
        const Ref<Transform> line(&_divider->GetTransform());
        // Starts the line at zero width so that it grows into view.
        line->SetLocalScale(Vector3(0, 1, 1));
        _clip = Tweens::Scale(line, Vector3(1), 0.3f).SetEase(Ease::OutBack).SetUnscaled();
    } else if (clip == "Unlock" || clip == "UnlockClaimable") {
        SetActive(_unlockFlash, true);
        // The card swells for 0.12 s and settles for 0.18 s, so the flash goes off 0.3 s after the
        // start. A tier that becomes claimable swells to 1.1, any other to 1.05.
        _clip = TweenSequence::Start(this)
                    .Append(Tweens::Scale(card, clip == "UnlockClaimable" ? 1.1f : 1.05f, 0.12f))
                    .Append(Tweens::Scale(card, 1.0f, 0.18f).SetEase(Ease::OutBack))
                    .AppendCallback([flash = _unlockFlash] { SetActive(flash, false); })
                    .SetUnscaled();
    }
}

void SeasonHuntTierWidget::PlayShowDividerAnimation(bool timeGated) {
    // A time-gated tier whose widget has no time-gated divider falls back to the plain clip.
    PlayClip(timeGated && _dividerTimeGated ? "ShowDividerTimeGated" : "ShowDivider");
}

void SeasonHuntTierWidget::PlayHideDividerAnimation() {
    PlayClip("HideDivider");
}

void SeasonHuntTierWidget::PrepareForUnlockAnimation() {
    if (!_tier) return;
    // Populate writes only the label of the look it shows. The looks an unlock moves between are
    // filled here ahead of time, without changing which one is visible.
    for (const SeasonHuntTierVisuals& visuals : _visuals) {
        if (visuals.State == SeasonHuntTierVisualState::Locked ||
            visuals.State == SeasonHuntTierVisualState::Claimable ||
            visuals.State == SeasonHuntTierVisualState::Unlocked) {
            visuals.UpdateLabel(*_tier);
        }
    }
}

void SeasonHuntTierWidget::PlayUnlockAnimation(float delay, bool becomeClaimable) {
    // A second call replaces the first, so the delay starts over. This timeline covers only the
    // wait and the swap of looks; the clip itself runs in _clip, so IsUnlockAnimationPlaying does
    // not report it.
    _unlockTimeline.Kill();
    _unlockTimeline = TweenSequence::Start(this)
                          .AppendInterval(delay)
                          .AppendCallback([this, becomeClaimable] {
                              // The tier takes its own look as the clip starts.
                              if (_panel && _tier) {
                                  // The look is set here without asking the panel, and holds until
                                  // the next Populate or unlock.
                                  _visualState = becomeClaimable ? SeasonHuntTierVisualState::Claimable
                                                                 : SeasonHuntTierVisualState::Unlocked;
                                  RefreshVisuals();
                              }
                              PlayClip(becomeClaimable ? "UnlockClaimable" : "Unlock");
                          })
                          .SetUnscaled();
}

void SeasonHuntTierWidget::OnDisabled() {
    UIRecycleScrollingElement::OnDisabled();
    // Both tweens stop with the widget, so a waiting unlock cannot change the look of an element
    // that has left the list. The next Populate puts scales and flash back.
    _clip.Kill();
    _unlockTimeline.Kill();
}

void SeasonHuntTierWidget::CleanupElement() {
    if (_rewardsWidget) _rewardsWidget->Cleanup();
}

void SeasonHuntTierWidget::OnMainRewardClicked() {
    // Clicks on a claimed tier, or before Populate has run, do nothing.
    if (!_tier || !_panel || _tier->IsMainRewardClaimed()) return;
    _panel->HandleTryClaimReward(*this);
}

void SeasonHuntTierWidget::OnSkipTierClicked() {
    if (_panel) _panel->HandleTrySkipTier();
}

Ref<SceneObject> SeasonHuntTierWidget::TipAnchor() const {
    // Falls back from the set anchor to the rewards, and then to the widget's own object.
    if (_tooltipAnchor) return _tooltipAnchor;
    return _rewardsWidget ? Ref<SceneObject>(&_rewardsWidget->GetObject()) : Ref<SceneObject>(&GetObject());
}

}  // namespace Brantel::Vovezur
