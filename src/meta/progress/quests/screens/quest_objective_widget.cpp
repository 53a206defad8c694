/*
 * Draws one quest objective as a reusable row and handles its two buttons. SetData binds an entry,
 * and ApplyBackgroundState derives the look from that entry alone, both on binding and in the
 * middle of the claim animation. A claim goes to the quest manager at once; the animation only
 * catches the row up and raises OnClaimAnimationDone at its end. Because rows are reused, SetData
 * must undo what an earlier entry left behind: the scale, the disabled button, the icon override
 * and a running sequence.
 */
#include "meta/progress/quests/screens/quest_objective_widget.h"

#include <algorithm>
#include <string>

#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "analytics/features/feature_event_extensions.h"
#include "analytics/features/missions_shared_event.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "libs/analytics/generated/feature_events.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/screens/quest_widget_animator.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/flying_currency_counter.h"
#include "meta/widgets/flying_sprite_controller.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/progress/simple_progress_bar.h"
#include "ui/widgets/text/ui_animated_counting.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestObjectiveWidget) {
    FIELD(_claimButton);
    FIELD(_goButton);
    FIELD(_description);
    FIELD(_progressText);
    FIELD(_rewardAmountText);
    FIELD(_questTargetColor);
    FIELD(_questIconImage);
    FIELD(_questIconLoader);
    FIELD(_claimedCheckmark);
    FIELD(_progressBar);
    FIELD(_sneakerSpawn);
    FIELD(_newIndicator);
    FIELD(_default);
    FIELD(_claimable);
    FIELD(_completedOverlay);
    FIELD(_questAnimator);
    METHOD(OnClaimClicked);
    METHOD(OnGoClicked);
}

namespace {

QuestManager& Quests() {
    return AppManagers::Quests();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

}  // namespace

// A row.

void QuestObjectiveWidget::OnDestroyed() {
    // The sequence's callbacks hold a bare this, so they must not run once the row is gone.
    _sequence.Kill();
}

void QuestObjectiveWidget::SetData(const Shared<QuestObjectiveEntry>& entry) {
    // Ended before _entry changes, because a leftover callback would redraw from the new entry.
    _sequence.Kill(true);
    _entry = entry;
    // A row pooled while a paid refresh shrank it (that animation is cut, not completed) would come back at no size.
    GetTransform().SetLocalScale(Vector3{1});
    // The function captures the shared entry and the colour, not this, so it can build the text
    // again without the row.
    _description->SetText([entry, color = _questTargetColor] {
        return LocalizationHelper::GetMissionDescription(entry->Target, entry->Condition, entry->Goal,
                                                         entry->TargetFiller, color);
    });
    GetObject().SetActive(true);
    _claimButton->SetIsDisabled(false);
    // Has to run before IsNew is cleared below, or the new marker would never show.
    ApplyBackgroundState();
    // A copy, since the city token is replaced by a real icon name below and the entry must keep
    // the token.
    std::string icon = entry->Icon;
    if (icon == IconHelper_EventCoin) {
        _questIconLoader->Clear();
        const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
        _questIconImage->SetOverrideSprite(visuals ? visuals->GetCurrencyIcon(CurrencyType::EventCoins) : nullptr);
    } else {
        // Removes the override that an event coin entry may have left on this row.
        _questIconImage->SetOverrideSprite(nullptr);
        if (icon == IconHelper_CityLogo) {
            icon = AppManagers::Cities().GetCityIcon(AppManagers::Cities().GetFeaturedOrBuiltInCity());
        }
        if (!icon.empty()) _questIconLoader->Request(icon, nullptr);
    }
    // Shown once: the flag is saved with the model's next save.
    entry->IsNew = false;
}

void QuestObjectiveWidget::Disable() {
    _sequence.Kill(true);
    GetObject().SetActive(false);
}

// Switches the parts and buttons that depend on the state off first, then on by case, so nothing
// of an earlier state can linger.
void QuestObjectiveWidget::ApplyBackgroundState() {
    const QuestObjectiveEntry& entry = *_entry;
    for (const Ref<SceneObject>& part : {_default, _claimable, _completedOverlay, _claimedCheckmark}) {
        part->SetActive(false);
    }
    _claimButton->GetObject().SetActive(false);
    _goButton->GetObject().SetActive(false);
    // Tested before Completed, or a claimed entry that also counts as completed would get its
    // claim button back.
    if (entry.Claimed) {
        _claimedCheckmark->SetActive(true);
        _default->SetActive(true);
        _completedOverlay->SetActive(true);
    } else if (!entry.Completed()) {
        _goButton->GetObject().SetActive(true);
        _default->SetActive(true);
    } else {
        _claimButton->GetObject().SetActive(true);
        _claimable->SetActive(true);
    }
    _newIndicator->SetActive(entry.IsNew);
    _rewardAmountText->SetText(FormatNumber(entry.SeasonPoints));
    _progressBar->SetValue(entry.GetNormalizedProgress());
    // The shown progress is capped at the goal: 12 of 10 reads "10/10".
    _progressText->SetText(
        Format("{0}/{1}", std::to_string(std::min(entry.CurrentProgress, entry.Goal)), std::to_string(entry.Goal)));
}

void QuestObjectiveWidget::OnClaimClicked() {
    // A second tap before the button is disabled would fly the points and play the claim twice.
    if (!_entry || !_entry->Claimable()) return;
    // Without a UI manager or a flying sprite controller only the effect is lost; the claim below
    // still goes through.
    if (const Ref<UIManager> ui = UIManager::Instance(); ui && ui->FlyingSprite()) {
        ui->FlyingSprite()->TriggerFlyingSprite(CurrencyType::SeasonPoints, _entry->SeasonPoints, _sneakerSpawn);
        ui->FlyingSprite()->TriggerCurrencyCounter(
            {FlyingRewardViewData{RewardType::Currency, CurrencyType::SeasonPoints, _entry->SeasonPoints}},
            _sneakerSpawn->Position());
    }
    // Sent before the animation starts, so a row destroyed or reused halfway does not lose the
    // claim.
    Quests().ClaimQuestEntry(_entry);
    _claimButton->SetIsDisabled(true);
    _sequence.Kill(true);
    _sequence = TweenSequence::Start(this);
    _sequence.SetUnscaled();
    _questAnimator->AppendAnimateIn(_sequence);
    // Swaps the look between the in and out animations, once ClaimQuestEntry has had its effect on
    // the entry.
    _sequence.AppendCallback([this] { ApplyBackgroundState(); });
    _questAnimator->AppendAnimateOut(_sequence);
    _sequence.AppendCallback([this] { OnClaimAnimationDone(); });
}

void QuestObjectiveWidget::OnGoClicked() {
    if (!_entry) return;
    AppManagers::Analytics().LogEvent(*QuestsSharedEvent::AsOptin(*_entry));
    GameShortcut::Open(_entry->Shortcut, GameShortcutParams{.RemoveCurrent = true});
    // The toggle holds back only the generated event; the log call and the shortcut above run
    // either way.
    if (!FeaturesToggleManager::IsFeatureOn("analytics_feature_events")) return;
    Brantel::Analytics::Generated::FeatureOptinParameters parameters;
    AnalyticsFeatureEventExtensions::AddOptinInfo(parameters, QuestsSharedEvent::FeatureId,
                                                  QuestsSharedEvent::GetSubId(*_entry), AnalyticsValues::Location(),
                                                  AnalyticsValues::SeasonId(), 0, AnalyticsValues::Level());
    Brantel::Analytics::Generated::AnalyticsPostEventHelper::PostFeatureOptinEvent(parameters);
}

}  // namespace Brantel::Vovezur
