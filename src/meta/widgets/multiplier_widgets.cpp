/*
 * Presents score multipliers in two ways: a top bar tooltip that reads the current totals each
 * time it is shown, and a plus sign with an item's sum that opens a list of its parts. An item's
 * lookup yields a list that the widget keeps; its sum decides whether the widget is visible, and
 * the list fills the tooltip. The widget also remembers which item the list came from, so that a
 * press can read it again. The tooltip's rows show their own values through the same sum widget,
 * and are held until cleanup hands them back to the spawner.
 */
#include "meta/widgets/multiplier_widgets.h"

#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/navigation/top_bar.h"
#include "ui/translate.h"
#include "ui/ui_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/input/detect_click_widget.h"
#include "ui/widgets/layout/ui_element_spawner.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ScoreMultiplierInfoWidget) {
    FIELD(_multiplier);
}

DESCRIBE(EventScoreMultiplierWidget) {
    FIELD(_eventNameLabel);
    FIELD(_timeIndicator, OptionalReference());
}

// Either template may be absent; SetData reports the missing one when a multiplier needs it.
DESCRIBE(StackedMultiplierListWidget) {
    FIELD(_spawner);
    FIELD(_basePrefab, OptionalReference());
    FIELD(_eventMultiplierPrefab, OptionalReference());
    FIELD(_deactivateOnEmpty);
}

DESCRIBE(MultiplierTooltipEntry) {
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_multiplierAmount);
}

DESCRIBE(TopBarMultiplierTip) {
    FIELD(_missionTargetColor);
    FIELD(_missionMultiplierText);
    FIELD(_permanentEntry);
    FIELD(_crewEntry);
    FIELD(_characterEntry);
    FIELD(_boardEntry);
    FIELD(_clickDetector, OptionalReference());
}

DESCRIBE(AddedMultiplierWidget) {
    FIELD(_multiplierText);
    // The sum takes the place of {0} in this format.
    FIELD(_multiplierFormat);
    FIELD(_minValueForDisplay);
    FIELD(_button, OptionalReference());
    FIELD(_tooltipObject, OptionalReference());
    FIELD(_tooltipParent, OptionalReference());
    METHOD(ShowToolTip);
    METHOD(HideToolTip);
}

void MultiplierTooltipEntry::Initialize(int multiplier, std::optional<TimeSpan> timeLeft) {
    // A row without a bonus disappears whole, so its old amount and timer can stay as they were.
    GetObject().SetActive(multiplier > 0);
    if (multiplier <= 0) return;
    _multiplierAmount->SetText(Format("+{0}", multiplier));
    if (!_timeIndicator) return;
    // A part that lasts for good (the upgrades, a crew without a running season) has no time left: counted down to
    // now, its row would show a timer standing at zero, as though the bonus were ending.
    _timeIndicator->GetObject().SetActive(timeLeft.has_value());
    // The timer takes a moment in UTC, while callers measure the time left on the clock their
    // source uses. Passing a duration keeps the clocks apart: an event ending at 18:00 local time,
    // seen at 16:00 local, has 2 hours left, and if it is then 14:00 UTC the timer aims at 16:00
    // UTC.
    if (timeLeft) _timeIndicator->Init(AppCore::Time().UTCTime() + *timeLeft);
}

void TopBarMultiplierTip::Show() {
    GetObject().SetActive(true);
    if (const Ref<UIManager> ui = UIManager::Instance(); _clickDetector && ui && ui->TopBar()) {
        const std::vector<Ref<Canvas>>& canvases = ui->TopBar()->Canvases();
        if (!canvases.empty() && canvases.front()) _clickDetector->SetReferenceCamera(canvases.front()->GetCamera());
    }
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    const int mission = multipliers.MissionSetMultiplier();
    const int maxMission = multipliers.MaxMissionMultiplier();
    // The numbers are copied into the callable and stay those of this Show, while the header is
    // translated whenever the callable runs.
    _missionMultiplierText->SetText([mission, maxMission, color = _missionTargetColor] {
        return Format("{0} {1}", Translate(kHeaderTextId),
                      UIHelper::ColorText(Format("{0}/{1}", mission, maxMission), color));
    });

    float permanent = 0;
    // The parts are added as fractions and cut to a whole number once, at the end: 1.5 and 1.5
    // give 3, where cutting each first would give 2.
    for (const auto& modifier : multipliers.PermanentModiferMultipliers())
        permanent += modifier.Value.Value;
    _permanentEntry->Initialize(static_cast<int>(std::trunc(permanent)), std::nullopt);
    // Without a season hunt there is no end to count down to, and one that has ended would count below zero; either
    // way the row has no countdown.
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    const bool running = season && season->Data && !season->IsExpired();
    _crewEntry->Initialize(
        multipliers.CrewMultiplierTotal(),
        running ? std::optional<TimeSpan>(season->TimeSlot.EndTime - AppCore::Time().UTCTime()) : std::nullopt);
    // Live events keep the player's own time.
    const LiveEventInstance* dailyEvent = AppManagers::LiveEvents().GetActiveDailyEvent();
    const std::optional<TimeSpan> dailyEventLeft =
        dailyEvent ? std::optional<TimeSpan>(dailyEvent->TimeSlot.EndTime - AppCore::Time().ClientLocalTime())
                   : std::nullopt;
    // Both rows get the daily event's time left, but a row whose multiplier is 0 hides itself, so
    // the countdown appears only beside a bonus.
    _characterEntry->Initialize(multipliers.GetSelectedCharacterMultiplier(), dailyEventLeft);
    _boardEntry->Initialize(multipliers.GetSelectedBoardMultiplier(), dailyEventLeft);
}

void TopBarMultiplierTip::ShowAt(const Transform& reference) {
    GetTransform().SetPosition(reference.Position());
    Show();
}

void TopBarMultiplierTip::Hide() {
    GetObject().SetActive(false);
}

void AddedMultiplierWidget::OnCreated() {
    if (_button) _button->OnClick.Add(this, &AddedMultiplierWidget::ShowToolTip);
}

void AddedMultiplierWidget::OnDestroyed() {
    if (_button) _button->OnClick.RemoveAll(this);
}

void ShowItemMultipliers(const Ref<AddedMultiplierWidget>& widget, const IItemSkinIdentifier& item,
                         TemporaryMultiplierType type) {
    if (!widget) return;
    if (item.ItemId().empty()) {
        widget->Hide();
    } else {
        widget->SetItemMultipliers(item, type);
    }
}

void AddedMultiplierWidget::SetItemMultipliers(const IItemSkinIdentifier& identifier, TemporaryMultiplierType type) {
    // An item with no skin, or with the skin "default", is looked up by its bare item id; with
    // another skin the identifier's full string is the key.
    const bool defaultSkin = identifier.SkinId().empty() || identifier.SkinId() == "default";
    const std::string itemId = defaultSkin ? identifier.ItemId() : identifier.ToString();
    const ItemScoreMultiplierMap::List* multipliers = AppManagers::ScoreMultiplier().GetItemMultipliers(itemId, type);
    // No list for the item counts as an empty one: the sum is 0, which hides the widget at the
    // default minimum of 1.
    SetMultipliers(multipliers ? *multipliers : ItemScoreMultiplierMap::List{});
    // This has to follow SetMultipliers, which clears the remembered item. The resolved key is
    // stored, so ShowToolTip can repeat the lookup without the identifier.
    _item.emplace(itemId, type);
}

void AddedMultiplierWidget::SetMultipliers(const ItemScoreMultiplierMap::List& multipliers) {
    int sum = 0;
    for (const auto& multiplier : multipliers) {
        // Empty entries add nothing: 2, an empty entry and 3 make 5.
        if (multiplier) sum += multiplier->Value;
    }
    _multipliers = multipliers;
    // A list given directly has no item to look up again, so ShowToolTip shows it as it was handed
    // over. SetItemMultipliers sets the item afterwards.
    _item.reset();
    SetMultiplier(sum);
}

void AddedMultiplierWidget::SetMultiplier(int value) {
    // With the default minimum of 1 and the default format, 0 hides the widget and 1 reads "+1".
    if (value < _minValueForDisplay) {
        Hide();
        return;
    }
    GetObject().SetActive(true);
    if (_button) _button->GetObject().SetActive(true);
    _multiplierText->SetText(Format(_multiplierFormat, value));
}

void AddedMultiplierWidget::Hide() {
    GetObject().SetActive(false);
}

void AddedMultiplierWidget::ShowToolTip() {
    if (!_tooltipObject) return;
    // A list kept since the item was shown can name a live event that has ended since, when the game data was
    // processed again in between (after the game comes back from the background, say): its row would have no name,
    // and asking the live events for it logs an error. An item's list is read again from the score multipliers first.
    if (_item) {
        const ItemScoreMultiplierMap::List* current =
            AppManagers::ScoreMultiplier().GetItemMultipliers(_item->first, _item->second);
        // A copy is needed because SetMultipliers resets the remembered item; putting it back lets
        // the next press read the list again too.
        const auto item = *_item;
        SetMultipliers(current ? *current : ItemScoreMultiplierMap::List{});
        _item = item;
        // The fresh sum may have fallen below the minimum, in which case SetMultiplier has just
        // hidden the widget and there is nothing left to explain.
        if (!GetObject().IsActiveSelf()) return;
    }
    Transform& list = _tooltipObject->GetTransform();
    // The list hangs under the tooltip parent if content gave one, otherwise under this widget.
    // Scale and position are then reset, so it sits at that parent's origin whatever offset it had
    // before.
    list.SetParent(_tooltipParent ? ObjectArgument(_tooltipParent) : ObjectArgument(GetObject()), Keep::LocalPose);
    list.SetLocalScale(Vector3{1});
    list.SetLocalPosition({0, 0, 0});
    if (const Ref<StackedMultiplierListWidget> stack = _tooltipObject->GetComponent<StackedMultiplierListWidget>()) {
        // The rows are built before the tooltip object is activated below, from a copy of the kept
        // list.
        stack->SetData({_multipliers.begin(), _multipliers.end()});
    }
    _tooltipObject->SetActive(true);
}

void AddedMultiplierWidget::HideToolTip() {
    if (!_tooltipObject) return;
    // Hiding twice does no harm: the first Cleanup empties the list of rows, and the second finds
    // none. OnDisabled relies on this, as it calls here whether or not the tooltip is open.
    if (const Ref<StackedMultiplierListWidget> stack = _tooltipObject->GetComponent<StackedMultiplierListWidget>()) {
        stack->Cleanup();
    }
    _tooltipObject->SetActive(false);
}

void ScoreMultiplierInfoWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    // A missing multiplier counts as 0, which the inner widget treats like any other value below
    // its minimum.
    _multiplier->SetMultiplier(multiplier ? multiplier->Value : 0);
}

void EventScoreMultiplierWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    ScoreMultiplierInfoWidget::SetData(multiplier);
    // The cast gives null for a multiplier of another kind; the row then shows its value and
    // leaves name and timer alone.
    const Shared<EventScoreMultiplier> event = multiplier.As<EventScoreMultiplier>();
    if (!event) return;
    // The callable holds the event itself, so the name can still be asked for after the caller has
    // dropped its list.
    _eventNameLabel->SetText([event] { return event->GetEventName(); });
    if (!_timeIndicator) return;
    const std::optional<DateTime> expiry = event->GetExpiryDate();
    // An event without an expiry date has its timer switched off, so a reused row does not keep
    // the countdown of an earlier one.
    _timeIndicator->GetObject().SetActive(expiry.has_value());
    if (expiry) _timeIndicator->Init(*expiry);
}

void StackedMultiplierListWidget::SetData(const std::vector<Shared<AddedScoreMultiplier>>& multipliers) {
    // The earlier rows go first; otherwise a second call would add its rows below them.
    Cleanup();
    if (_deactivateOnEmpty) GetObject().SetActive(!multipliers.empty());
    for (const Shared<AddedScoreMultiplier>& multiplier : multipliers) {
        // The multiplier's actual type picks the template, so one list can mix event rows and
        // plain rows.
        const bool isEvent = multiplier.As<EventScoreMultiplier>() != nullptr;
        const Ref<ScoreMultiplierInfoWidget> prefab =
            isEvent ? Ref<ScoreMultiplierInfoWidget>(_eventMultiplierPrefab) : _basePrefab;
        if (!prefab) {
            AppLegacyLoggers::Instance().UI.Error(Format("{0}: No prefab defined for score multiplier of type {1}",
                                                         GetObject().Name(),
                                                         isEvent ? "EventScoreMultiplier" : "AddedScoreMultiplier"));
            // A missing template costs just this row; the multipliers after it are still shown.
            continue;
        }
        const Ref<ScoreMultiplierInfoWidget> row = _spawner->Spawn(prefab);
        row->SetData(multiplier);
        // Cleanup despawns what is recorded here, so a spawned row left out would stay on screen.
        _instantiatedMultipliers.push_back(row);
    }
}

void StackedMultiplierListWidget::Cleanup() {
    for (const Ref<ScoreMultiplierInfoWidget>& row : _instantiatedMultipliers) {
        // A row's reference may have become null in the meantime, and such a row is skipped.
        if (row) _spawner->Despawn(row->GetObject());
    }
    _instantiatedMultipliers.clear();
}

}  // namespace Brantel::Vovezur
