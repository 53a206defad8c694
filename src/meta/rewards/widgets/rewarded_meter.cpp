/*
 * Draws a track of claimable rewards, split into tiers, as a bar that fills towards the current
 * value with a slot at each requirement. `Initialize` has to run first: it creates the entries and
 * picks the tier, and `RefreshUI` then builds the slots and starts the fill from the last seen
 * value. Two bars take turns, so that `MoveTier` can slide one out while the other, already filled
 * with the new tier, slides in. A claim travels from a slot's callback to `OnClaim`, which gives
 * the rewards, records the claim and may move on a tier.
 */
#include "meta/rewards/widgets/rewarded_meter.h"

#include <algorithm>
#include <cmath>

#include "app/app_managers.h"
#include "core/audio/audio_clip_info.h"
#include "core/localization/localized_texts.h"
#include "core/time/vovezur_time.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/audio/audio_source.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "presentation/audio/audio_handler.h"
#include "profile/profile_manager.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kFillSeconds = 0.5f;
/// How far a bar slides, in its own heights.
constexpr float kSlideHeights = 3;

}  // namespace

DESCRIBE(RewardedMeterReward) {
    FIELD(_checkmark, OptionalReference());
    FIELD(_unclaimedImage);
    FIELD(_claimedImage);
    FIELD(_unclaimedDefaultSprite);
    FIELD(_claimedDefaultSprite);
    FIELD(_unclaimedDoublerSprite);
    FIELD(_claimedDoublerSprite);
    FIELD(_bounceTime);
    FIELD(_bounceAmount);
    FIELD(_readyToClaimAnimation, OptionalReference());
}

DESCRIBE(RewardedMeterBar) {
    FIELD(ProgressBar, "progressBar");
    FIELD(MainTransform, "mainTransform");
    FIELD(FillImage, "fillImage");
    FIELD(HighlightImage, "highlightImage", OptionalReference());
}

DESCRIBE(RewardedMeterWidgets) {
    FIELD(_normalColor);
    FIELD(_normalHighlightColor);
    FIELD(_fullColor);
    FIELD(_fullHighlightColor);
    FIELD(_currentValueText);
    FIELD(_progressBar_A);
    FIELD(_progressBar_B);
    FIELD(_currentGroupText);
    FIELD(_upButton);
    FIELD(_downButton);
    FIELD(_tooltipButton);
    FIELD(_rewardWidget, RequiredInContent());
    FIELD(_finalRewardWidget, RequiredInContent());
    FIELD(_infoTooltipAnchor);
    FIELD(_tooltipContainer);
    FIELD(_increaseSound);
    FIELD(_increaseEndSound);
    FIELD(_rewardUnlockSound);
    FIELD(_animationSpeed);
}

DESCRIBE(RewardedMeterBase) {
    FIELD(_widgets);
}

// A slot.

void RewardedMeterReward::OnCreated() {
    ClaimableItemWidget::OnCreated();
    // The resting height is read once, before a bounce can move the image, so that bounces cut
    // short do not shift it bit by bit.
    _openBoxInitialY = _claimedImage->GetComponent<RectTransform>()->AnchoredPosition().y;
}

void RewardedMeterReward::DecorateSelf() {
    const bool doubler = _entry->HasOptionalAds();
    // A sprite left empty in the content keeps whatever the image already shows.
    if (const Shared<Sprite>& sprite = doubler ? _unclaimedDoublerSprite : _unclaimedDefaultSprite) {
        _unclaimedImage->SetSprite(sprite);
    }
    if (const Shared<Sprite>& sprite = doubler ? _claimedDoublerSprite : _claimedDefaultSprite) {
        _claimedImage->SetSprite(sprite);
    }
}

void RewardedMeterReward::OnRefreshState() {
    const bool claimed = _entry->Claimed;
    if (_checkmark) _checkmark->GetObject().SetActive(claimed);
    _claimedImage->GetObject().SetActive(claimed);
    _unclaimedImage->GetObject().SetActive(!claimed);
    if (!_readyToClaimAnimation) return;
    if (_claimable) {
        // A refresh can come while the animation plays; the test leaves the running one alone.
        if (!_readyToClaimAnimation->IsPlaying()) _readyToClaimAnimation->Play();
    } else {
        _readyToClaimAnimation->Stop();
    }
}

void RewardedMeterReward::HandleClaimed() {
    RefreshState();
    // An earlier bounce still running would write the same position as the new one.
    _bounceSequence.Kill();
    const Ref<RectTransform> box = _claimedImage->GetComponent<RectTransform>();
    const auto moveTo = [box](float y, float seconds) {
        return Tweens::MoveAnchored(box, Vector2(box->AnchoredPosition().x, y), seconds);
    };
    // Up and down take `_bounceTime` each, and the checkmark fades in during the rise. With a rest
    // of 10, an amount of 20 and a time of 0.2, the box goes to 30 and is back at 10 after 0.4
    // seconds.
    TweenSequence sequence = TweenSequence::Start(this).Append(moveTo(_openBoxInitialY + _bounceAmount, _bounceTime));
    if (_checkmark) sequence = sequence.Join(Tweens::Fade(_checkmark, 1.0f, _bounceTime));
    _bounceSequence = sequence.Append(moveTo(_openBoxInitialY, _bounceTime));
    // Lets the bounce run on when the game's time scale is slowed or zero.
    _bounceSequence.SetUnscaled();
}

// A bar.

void RewardedMeterBar::Initialize(int speed) {
    _animationSpeed = speed;
    // Slides start from, end at or reset to this position, so the bar must stand at rest when it
    // is initialized.
    _originalAnchorPos = GetComponent<RectTransform>()->AnchoredPosition();
    _rewardWidgets.clear();
    _initialized = true;
    ProgressBar->SetEase(Ease::OutCubic);
}

Ref<RewardedMeterReward> RewardedMeterBar::GetRewardWidget(int index) const {
    // An index outside the list gives null, which `OnClaim` tests for.
    return index >= 0 && index < std::ssize(_rewardWidgets) ? _rewardWidgets[index] : nullptr;
}

void RewardedMeterBar::RefreshWidget(float value) {
    // Remembered because `ClaimableWidgetCount` judges the slots by this value, not by the live
    // one.
    _lastSetValue = value;
    for (const Ref<RewardedMeterReward>& slot : _rewardWidgets) {
        if (slot) slot->Refresh(value);
    }
}

int RewardedMeterBar::ClaimableWidgetCount() const {
    return static_cast<int>(std::ranges::count_if(_rewardWidgets, [this](const Ref<RewardedMeterReward>& slot) {
        return slot && slot->Entry()->Claimable(_lastSetValue);
    }));
}

// Also stops a slide and puts the bar back at rest, so a slide has to be started after the
// cleaning.
void RewardedMeterBar::Clean() {
    if (!_initialized) return;
    ClearAnimation();
    for (const Ref<RewardedMeterReward>& slot : _rewardWidgets) {
        if (slot) slot->GetObject().Destroy();
    }
    _rewardWidgets.clear();
}

void RewardedMeterBar::ClearAnimation() {
    _barAnimation.Stop();
    // Before `Initialize` there is no recorded position to go back to.
    if (_initialized) GetComponent<RectTransform>()->SetAnchoredPosition(_originalAnchorPos);
}

void RewardedMeterBar::Enter(int direction) {
    ClearAnimation();
    _barAnimation = StartRoutine(Slide(direction, true));
}

void RewardedMeterBar::Exit(int direction) {
    ClearAnimation();
    _barAnimation = StartRoutine(Slide(direction, false));
}

// Moves the bar along y at a constant speed. With a height of 100, a rest of 0 and direction 1, an
// entering bar goes from -300 to 0 and a leaving one from 0 to 300; direction -1 mirrors both.
Routine RewardedMeterBar::Slide(int direction, bool entering) {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const float distance = kSlideHeights * rect->Height() * static_cast<float>(direction);
    const float rest = _originalAnchorPos.y;
    const float end = entering ? rest : rest + distance;
    Vector2 position = _originalAnchorPos;
    if (entering) position.y = rest - distance;
    rect->SetAnchoredPosition(position);
    // Multiplying by the direction makes one test serve both ways: the product is negative while
    // the end still lies ahead.
    while ((position.y - end) * static_cast<float>(direction) < 0) {
        co_await Wait::Frame();
        // Unscaled time keeps the bar sliding while the game is paused by its time scale.
        position.y += VovezurTime::unscaledDeltaTime * static_cast<float>(_animationSpeed * direction);
        rect->SetAnchoredPosition(position);
    }
    // The last frame's step can carry the bar past the end, so it is set there exactly.
    position.y = end;
    rect->SetAnchoredPosition(position);
    // Raised by the entering bar alone, so one tier change is completed once though two bars move.
    if (entering) OnEnterComplete();
}

// The meter.

void RewardedMeterBase::OnCreated() {
    // The handlers are registered under this object, which lets `OnDestroyed` remove them with
    // `RemoveAll(this)`.
    _widgets->_upButton->OnClick.Add(this, [this] { MoveTier(1); });
    _widgets->_downButton->OnClick.Add(this, [this] { MoveTier(-1); });
    _widgets->_tooltipButton->OnClick.Add(this, &RewardedMeterBase::ShowInfoTooltip);
}

void RewardedMeterBase::OnDisabled() {
    _changeWhileAnimating = 0;
    // If a slide is cut short, its completion does not arrive; a flag left set would make
    // `MoveTier` store presses without ever moving.
    _isAnimating = false;
    StopFillSound();
}

void RewardedMeterBase::OnDestroyed() {
    for (const Ref<RewardedMeterBar>& bar : {_widgets->_progressBar_A, _widgets->_progressBar_B}) {
        // The bars and buttons are objects of their own and may be gone before the meter is.
        if (bar && bar->ProgressBar) {
            bar->ProgressBar->OnBeginAnimating.RemoveAll(this);
            bar->ProgressBar->OnDoneAnimating.RemoveAll(this);
        }
        if (bar) bar->OnEnterComplete.RemoveAll(this);
    }
    for (const Ref<ButtonBase>& button : {_widgets->_upButton, _widgets->_downButton, _widgets->_tooltipButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
    StopFillSound();
    if (_tooltipInstanceId > 0) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
}

// The order matters: the bars record their resting places before `RefreshUI` cleans them, the
// index offset is taken once the tier is known, and the entries are added before slots are built
// from them.
void RewardedMeterBase::Initialize() {
    _entriesController = CreateEntriesController();
    SetShownBar(_widgets->_progressBar_A, _widgets->_progressBar_B);
    // The other bar rests where the shown one does; it appears only to slide in a tier.
    _currentHiddenProgressBar->GetObject().SetActive(false);
    _widgets->_progressBar_A->Initialize(_widgets->_animationSpeed);
    _widgets->_progressBar_B->Initialize(_widgets->_animationSpeed);
    _currentGroupId = LastSeenGroupId();
    _highestGroupId = HighestGroupId();
    _indexOffset = IndexOffset();
    AddEntries();
    RefreshUI();
}

void RewardedMeterBase::SetShownBar(Ref<RewardedMeterBar> shown, Ref<RewardedMeterBar> hidden) {
    // The old bar is about to lose its handlers, so the end of its fill could no longer stop the
    // sound.
    StopFillSound();
    if (_currentShownProgressBar) {
        _currentShownProgressBar->ProgressBar->OnBeginAnimating.RemoveAll(this);
        _currentShownProgressBar->ProgressBar->OnDoneAnimating.RemoveAll(this);
    }
    _currentShownProgressBar = std::move(shown);
    _currentHiddenProgressBar = std::move(hidden);
    _currentShownProgressBar->GetObject().SetActive(true);
    // Only the shown bar has these handlers, so the fill of a bar on its way out makes no sound.
    _currentShownProgressBar->ProgressBar->OnBeginAnimating.Add(this, &RewardedMeterBase::OnFillBegins);
    _currentShownProgressBar->ProgressBar->OnDoneAnimating.Add(this, &RewardedMeterBase::OnFillEnds);
}

// A tier starts where the one before it ends. Tiers that end at 100 and 300 give the second one
// the span 100 to 300. The end is read from the last entry, so entries must be ordered by
// requirement. An empty tier has equal ends.
std::pair<float, float> RewardedMeterBase::GroupSpan() const {
    const std::vector<Shared<ClaimableEntry>> group = _entriesController.GetEntriesByGroup(_currentGroupId);
    const float start = _entriesController.GetPrevGroupHighestRequirement(_currentGroupId);
    return {start, group.empty() ? start : group.back()->Requirement};
}

void RewardedMeterBase::RefreshUI() {
    const Ref<RewardedMeterBar>& bar = _currentShownProgressBar;
    bar->Clean();
    const float current = CurrentValue();
    RefreshTierControl();
    const std::vector<Shared<ClaimableEntry>> group = _entriesController.GetEntriesByGroup(_currentGroupId);
    const auto [start, end] = GroupSpan();
    // The bar may have been activated just now; the layout is brought up to date before its width
    // is read to place the slots.
    Canvas::UpdateAll();
    const float width = bar->MainTransform->Width();
    for (int i = 0; i < std::ssize(group); ++i) {
        // The last reward of the tier gets the final slot's prefab, also when it is the only one.
        const Ref<RewardedMeterReward>& prefab =
            i == std::ssize(group) - 1 ? _widgets->_finalRewardWidget : _widgets->_rewardWidget;
        const Ref<RewardedMeterReward> slot = Instantiate(prefab, &bar->MainTransform->GetObject());
        OnWidgetCreated(*slot);
        // The slot reports its index within the tier; `OnClaim` turns that into an index on the
        // whole track.
        slot->Initialize(
            group[i], current, [this](int index) { OnClaim(index); }, i, UIManager::Instance()->TooltipTopLayer());
        bar->AddReward(slot);
        // A group without a span stands its slots at the right edge, where a division by its zero span would put
        // them nowhere on the bar.
        const float share = end > start ? (group[i]->Requirement - start) / (end - start) : 1.0f;
        // Positions count from the middle of the bar. On a width of 400, a requirement of 150 in
        // the span 100 to 300 has the share 0.25 and stands at x = -100.
        slot->GetComponent<RectTransform>()->SetAnchoredPosition({width * (share - 0.5f), 0});
    }
    bar->SetCurrentValue(current);
    AnimateBarToValue(true);  // Also writes the value label.
}

void RewardedMeterBase::RefreshTierControl() {
    // Tiers count from 0, so a highest id of 0 means a single tier, which needs neither buttons
    // nor label. Tier 1 of a highest 3 shows both buttons and "2/4".
    const bool tiers = _highestGroupId != 0;
    _widgets->_upButton->GetObject().SetActive(tiers && _currentGroupId != _highestGroupId);
    _widgets->_downButton->GetObject().SetActive(tiers && _currentGroupId != 0);
    _widgets->_currentGroupText->GetObject().SetActive(tiers);
    if (tiers) _widgets->_currentGroupText->SetText(fmt::format("{}/{}", _currentGroupId + 1, _highestGroupId + 1));
}

void RewardedMeterBase::ShowCurrentValue(float current) {
    const float highest = _entriesController.GetHighestRequirement();
    // The cast drops the fraction: 99.9 is shown as 99, so a target does not look reached too
    // early.
    _widgets->_currentValueText->SetValue(static_cast<int>(ClampShownAmount() ? std::min(current, highest) : current));
}

// With `setPreValueInstantly` the bar first jumps to the last seen value, so that progress made
// since then is seen to grow; without it the fill goes on from where the bar stands.
void RewardedMeterBase::AnimateBarToValue(bool setPreValueInstantly) {
    // The value can grow while the meter is open (a quest claimed under it), so the number follows the fill.
    ShowCurrentValue(CurrentValue());
    const auto [start, end] = GroupSpan();
    const float span = end - start;
    // A group without a span is full once its value is reached, where a division by its zero span would give the
    // bar no number to fill to.
    const auto share = [start, span](float value) {
        // In the span 100 to 300 a value of 150 gives 0.25 and 350 is held at 1. A value of 60,
        // below the tier's start, gives -0.2, which the target raises to 0.
        return span > 0 ? std::min(1.0f, (value - start) / span) : (value >= start ? 1.0f : 0.0f);
    };
    SimpleProgressBar& bar = *_currentShownProgressBar->ProgressBar;
    if (setPreValueInstantly) bar.Set(share(LastSeenValue()), 0);
    const float target = std::max(share(CurrentValue()), 0.0f);
    // Floats that differ by a rounding error count as equal, so a bar already at its target starts
    // no new fill.
    if (std::abs(bar.Value() - target) > 1e-5f) bar.Set(target, kFillSeconds);
    // Has to follow the jump above: written earlier, the last seen value would equal the current
    // one and there would be no growth to show.
    TryUpdateLastSeenValue(CurrentValue());
    const bool full = target >= 1;
    // The colour follows the target, so the bar turns to its full colour as the last fill starts,
    // not when it ends.
    _currentShownProgressBar->FillImage->SetColor(full ? _widgets->_fullColor : _widgets->_normalColor);
    if (_currentShownProgressBar->HighlightImage) {
        _currentShownProgressBar->HighlightImage->SetColor(full ? _widgets->_fullHighlightColor
                                                                : _widgets->_normalHighlightColor);
    }
}

void RewardedMeterBase::RefreshCurrentWidgets() {
    // Counted by the value of the last refresh, before `RefreshWidget` replaces it. Going from one
    // claimable slot to two plays the sound; an equal or smaller count stays silent.
    const int before = _currentShownProgressBar->ClaimableWidgetCount();
    _currentShownProgressBar->RefreshWidget(CurrentValue());
    if (_currentShownProgressBar->ClaimableWidgetCount() > before) AudioHandler::Play(_widgets->_rewardUnlockSound);
}

void RewardedMeterBase::MoveTier(int change) {
    if (_isAnimating) {
        // Only the latest press is kept: three presses during one slide move one tier once it
        // ends.
        _changeWhileAnimating = change;
        return;
    }
    const int group = std::clamp(_currentGroupId + change, 0, _highestGroupId);
    // At either end of the track the clamp gives the same tier back, and nothing slides.
    if (group == _currentGroupId) return;
    _currentGroupId = group;
    _indexOffset = IndexOffset();
    _isAnimating = true;
    // A copy, since `SetShownBar` overwrites the member and the old bar is still needed for its
    // exit.
    const Ref<RewardedMeterBar> leaving = _currentShownProgressBar;
    SetShownBar(_currentHiddenProgressBar, leaving);
    // Builds the new tier before the slides start, because its `Clean` would stop a slide and
    // reset the bar.
    RefreshUI();
    // Both bars get the same direction and move as one strip. For the next tier it is -1: the new
    // bar starts three heights above its rest in y, and the old one ends three heights below its
    // own.
    _currentShownProgressBar->Enter(-change);
    leaving->Exit(-change);
    _currentShownProgressBar->OnEnterComplete.Add(this, &RewardedMeterBase::OnSlideInComplete);
}

void RewardedMeterBase::OnSlideInComplete() {
    // `MoveTier` adds this handler anew for each slide, and the waiting change below may swap the
    // shown bar, so it is removed first.
    _currentShownProgressBar->OnEnterComplete.RemoveAll(this);
    _isAnimating = false;
    // The flag is down by now, else `MoveTier` would only store the change again. The exchange
    // empties the store first, so one press is not replayed.
    if (const int change = std::exchange(_changeWhileAnimating, 0)) MoveTier(change);
}

void RewardedMeterBase::OnClaim(int index) {
    const Ref<RewardedMeterReward> slot = _currentShownProgressBar->GetRewardWidget(index);
    if (!slot) return;
    // The offset is that of the shown tier: with an offset of 5, slot 2 is reward 7 of the whole
    // track.
    const int global = index + _indexOffset;
    OnPreclaimingRewards(*slot->Entry(), global);
    RewardList rewards = GetClaimedRewardsFrom(global);
    for (const Shared<RewardItemData>& reward : rewards) {
        if (reward) reward->Claimed = true;
    }
    // The list is moved away here; what was given is read from the response afterwards.
    const DerivedRewardResponse response = AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(
        std::move(rewards), GetDetailedRewardOrigin(global), true, true);
    // The lambda holds its own reference and tests it at the call, as the slot may have been
    // destroyed by then.
    response.TryShowAsFlying([slot](const RewardItemData& reward) -> Ref<Transform> {
        return slot ? Ref<Transform>(slot->GetRewardRoot(&reward)) : nullptr;
    });
    ClaimRewardsFrom(global);
    // The tier's rewards and its claim land as one: written apart, a kill between them paid the tier again, or kept
    // the claim and lost the rewards.
    AppManagers::Profiles().WriteAllTogether();
    if (_entriesController.IsAllRewardsClaimedInGroup(_currentGroupId)) {
        // On the last tier this moves nothing, and the same tier is recorded as seen.
        MoveTier(1);
        UpdateLastSeenGroupId(_currentGroupId);
    }
}

void RewardedMeterBase::ShowInfoTooltip() {
    auto data = MakeShared<GenericRawTextTooltipData>();
    data->RawText = MainTooltipText();
    data->Anchor = TooltipArrowAnchor::BottomLeft;
    // Only the last tooltip's id is kept, and the meter hides that one as it goes: an earlier one left open by a
    // second tap would outlive the meter's screen.
    if (_tooltipInstanceId > 0) AppManagers::Tooltips().HideTooltip(_tooltipInstanceId);
    // 0 stands for no tooltip, which is why an id is tested for being above 0 before it is hidden.
    _tooltipInstanceId = AppManagers::Tooltips()
                             .ForceShowTooltip(TooltipIdentifier::GenericDismissable, _widgets->_infoTooltipAnchor,
                                               _widgets->_tooltipContainer, data)
                             .value_or(0);
}

void RewardedMeterBase::OnFillBegins() {
    // A fill that begins while the sound still plays keeps it; a second one would replace the only
    // handle by which the first can be stopped.
    if (!GetObject().IsActiveInHierarchy() || _increaseAudio || !_widgets->_increaseSound) return;
    if (AudioHandler::Instance()) _increaseAudio = AudioHandler::Instance()->PlayClip(_widgets->_increaseSound, true);
}

void RewardedMeterBase::OnFillEnds() {
    // An inactive meter plays no end sound; its running sound was stopped in `OnDisabled`.
    if (!GetObject().IsActiveInHierarchy()) return;
    StopFillSound();
    AudioHandler::Play(_widgets->_increaseEndSound);
}

void RewardedMeterBase::StopFillSound() {
    // The handle is emptied in the same step, so a further call does nothing and the next fill can
    // start its sound.
    if (const Ref<AudioSource> sound = std::exchange(_increaseAudio, nullptr)) sound->Stop();
}

}  // namespace Brantel::Vovezur
