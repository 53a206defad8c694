#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/events/calendars/calendar_model.h"
#include "platform/scene/routine.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/widgets/colors/background_color_data.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/color_schemas.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel {
class Camera;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BackgroundLabelColorReceiver;
class BaseLocalized;
class BaseRewardWidget;
class BreadcrumbNotificationNodeMultiplePaths;
class ImageLoader;
class PriceDisplay;
class SimpleButton;
class SkinnedRewardWidgetColorReceiver;
class UIAnimation;
enum class CalendarClaimMethod;

/// The calendar that the popup shows. Built from an id, it holds the player's instance of that calendar, or none.
struct CalendarStateInfo : UIPopupBaseStateInfo {
    explicit CalendarStateInfo(Shared<CalendarInstanceData> instance = nullptr) : InstanceData(std::move(instance)) {}
    static Shared<CalendarStateInfo> FromCalendarId(std::string_view calendarId);

    Shared<CalendarInstanceData> InstanceData;
};

/// One look of a calendar, named by its data's `ui.colorSchema`.
struct CalendarWidgetColorSchema final : UIColorSchema {
    BackgroundLabelColorData TopRibbonHeader;
    Color BodyText = Color::Black();
    /// By skin state.
    std::vector<Shared<SkinRewardColorData>> MegaReward;
    std::vector<Shared<SkinRewardColorData>> RegularReward;
    BackgroundLabelColorData CompletedOverlay;
    Color MenuButtonBackground{0.2f, 0.45f, 0.95f};
};

/// Colours the popup's ribbon, body text and completed overlay.
class CalendarWidgetColorReceiver final : public UIElementColorReceiver<CalendarWidgetColorSchema> {
private:
    DESCRIBED(CalendarWidgetColorReceiver);
    void OnApplySchema(const CalendarWidgetColorSchema& schema) override;

    Ref<BackgroundLabelColorReceiver> _backgroundLabelReceiver;
    Ref<TextLabel> _bodyText;
    Ref<BackgroundLabelColorReceiver> _completedOverlayReceiver;
};

/// One day's tile: its reward, or a lock, its day, and a tap that claims today's gift, opens a missed day's claim or
/// explains.
class DailyRewardWidget final : public Component {
public:
    static constexpr auto CalendarRewardClaimedKey = "ui.common.claimed";
    static constexpr auto CalendarRewardTooltipLockedKey = "ui.calendar.tooltip_reward_locked_date";
    static constexpr auto CalendarRewardTooltipLockedSpecialKey = "ui.calendar.tooltip_special_reward_locked";
    static constexpr auto CalendarDayKey = "ui.calendar.format_day";
    static constexpr auto CalendarTodayKey = "ui.time.today";

    void SetData(Shared<CalendarRewardStateData> state, Shared<CalendarInstanceData> instance,
                 Shared<UIColorSchema> schema, bool leftmost, bool rightmost);
    void Refresh();
    CalendarRewardStatus Status() const { return _stateData ? _stateData->Status : CalendarRewardStatus::Locked; }
    void ShowClaimArrowOn(const Ref<Transform>& arrow);
    void SetRenderElements(Ref<Camera> camera) { _renderCamera = std::move(camera); }
    void SetTooltipContainer(Ref<SceneObject> container) { _tooltipContainer = std::move(container); }
    void ShowTooltip();
    void HideTooltips();
    void Dismiss();

private:
    DESCRIBED(DailyRewardWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();
    bool IsDailyGift() const;
    std::string DayLabel() const;
    void RefreshSkin();
    void RefreshPicture();
    void RefreshText();
    void RefreshEffect();

    Ref<SimpleButton> _button;
    Ref<Transform> _reminderAnchor;
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _leftTooltipAnchor;
    Ref<SceneObject> _rightTooltipAnchor;
    Ref<SceneObject> _specialLockedLoader;
    Ref<SceneObject> _lockedLoader;
    Ref<SceneObject> _multipleUnclaimedLoader;
    Ref<SceneObject> _multipleClaimedLoader;
    Ref<BaseRewardWidget> _rewardWidget;
    Ref<Transform> _itemRoot;
    Ref<BaseLocalized> _bottomDayText;
    Ref<BaseLocalized> _bottomClaimedDayText;
    Ref<TextLabel> _amountText;
    Ref<SceneObject> _defaultGroupRoot;
    Ref<SceneObject> _claimedGroupRoot;
    Ref<SceneObject> _lockedGroupRoot;
    Ref<SceneObject> _starsFx;
    Ref<ParticleSystem> _starsParticles;
    Ref<SkinnedRewardWidgetColorReceiver> _colorSchemaReceiver;

    Shared<CalendarRewardStateData> _stateData;
    Ref<Camera> _renderCamera;
    Shared<CalendarInstanceData> _calendarInstance;
    RewardList _validRewards;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    Ref<SceneObject> _tooltipContainer;
    bool _leftmost = false;
    bool _rightmost = false;
    bool _subscribed = false;
    std::optional<int> _tooltipInstanceId;
};

/// The mega reward's tile: the prize, how many claimed days it still needs, and its claim.
class MegaRewardWidget final : public Component {
public:
    static constexpr auto MegaRewardTooltipLockedKey = "ui.calendar.mega_reward_locked";
    static constexpr auto MegaRewardTooltipOwnedKey = "ui.calendar.tooltip_mega_reward_claimed";
    static constexpr auto MegaRewardLockedKey = "ui.calendar.mega_reward_unclaimed";
    static constexpr auto MegaRewardCollectKey = "ui.seasonHunt.claimRewardAllCaps";
    static constexpr auto MegaRewardOwnedKey = "ui.common.own_amount";

    void SetData(Shared<CalendarInstanceData> instance, Shared<UIColorSchema> schema, bool init);
    void Refresh(bool init);
    bool ShouldShowTooltip() const { return _status != CalendarRewardStatus::Unclaimed; }
    void ShowTooltip();
    void HideTooltips();

private:
    DESCRIBED(MegaRewardWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClicked();
    void OnRegularRewardClaimed();
    void UpdateCounter();
    std::string ButtonText() const;
    void RefreshEffect();

    Ref<SimpleButton> _button;
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Ref<Camera> _renderCamera;
    Ref<BaseRewardWidget> _rewardWidget;
    Ref<Transform> _itemRoot;
    Ref<BaseLocalized> _claimedText;
    Ref<BaseLocalized> _notClaimedText;
    Ref<SceneObject> _defaultGroupRoot;
    Ref<SceneObject> _claimedGroupRoot;
    Ref<SceneObject> _counterBackground;
    Ref<TextLabel> _counterText;
    std::string _counterFormat = "{0}/{1}";
    Ref<UIAnimation> _animation;
    float _bounceAmount = 0.4f;
    float _bounceTime = 0.2f;
    Ref<SkinnedRewardWidgetColorReceiver> _colorReceiver;
    Ref<SceneObject> _starsFx;
    Ref<ParticleSystem> _starsParticles;

    Shared<RewardItemData> _reward;
    CalendarRewardStatus _status = CalendarRewardStatus::Claimed;
    Shared<CalendarInstanceData> _instanceData;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    std::optional<int> _tooltipInstanceId;
    std::string _megaRewardString;
    bool _subscribed = false;
};

/// The popup of one calendar: its days in a grid, the mega reward, and an arrow at the tile to tap next. It closes
/// itself once the calendar has gone.
class CalendarPopupSlice final : public ComposedPopupSliceOf<CalendarStateInfo> {
public:
    const std::vector<Ref<DailyRewardWidget>>& DayTiles() const { return _regularRewards; }

private:
    DESCRIBED(CalendarPopupSlice);

    void OnPrepare(CalendarStateInfo& info) override;
    void PrepareHide() override;
    void OnUpdate() override;
    void Refresh(bool init);
    void PopulateTiles();
    void PlaceClaimArrow();
    Shared<CalendarWidgetColorSchema> ResolveColorSchema();
    Routine ShowCompleted();

    Ref<Camera> _renderCamera;
    Ref<ImageLoader> _topImageLoader;
    Ref<Transform> _claimArrowRoot;
    Ref<BaseLocalized> _claimText;
    Ref<DailyRewardWidget> _dayTileTemplate;
    Ref<MegaRewardWidget> _megaRewardWidget;
    Ref<Transform> _calendarGridRoot;
    Ref<SceneObject> _completedStateRoot;
    Ref<CalendarWidgetColorReceiver> _colorSchemaReceiver;
    int _columns = 4;
    Ref<SceneObject> _tooltipContainer;

    Shared<CalendarInstanceData> _calendarInstance;
    std::vector<Ref<DailyRewardWidget>> _regularRewards;
    Shared<CalendarWidgetColorSchema> _colorSchema;
    bool _colorSchemaResolved = false;
    float _expirationCheck = 0;
    DateTime _deactivationTime;
    bool _completedShown = false;
};

/// A missed day, its rewards and prices.
struct ClaimMissedRewardStateInfo : StateInfo {
    std::vector<Currency> SkipPrices;
    RewardList Rewards;
    int Index = 0;
    Shared<Vovezur::CalendarInstanceData> CalendarInstanceData;
};

/// Claims a missed day of a calendar for its price in keys, or for an ad while the calendar's cap allows one.
class ClaimMissedRewardSlice final : public ComposedPopupSliceOf<ClaimMissedRewardStateInfo> {
public:
    void HandleInfoButtonClicked();

private:
    DESCRIBED(ClaimMissedRewardSlice);

    void OnPrepare(ClaimMissedRewardStateInfo& info) override;
    void PrepareHide() override;
    void Pay();
    void Claim(CalendarClaimMethod method);
    void Close();

    Ref<PriceDisplay> _skipPriceDisplay;
    Ref<SimpleButton> _payWithCurrencyButton;
    Ref<SceneObject> _infoButton;
    std::vector<Ref<BaseRewardWidget>> _rewardWidgets;
    Ref<AdsButtonWidget> _adsButton;
    Ref<SceneObject> _adsRoot;

    std::optional<Currency> _regularPrice;
    bool _adPriceShown = false;
    bool _claimed = false;
};

/// The main menu's way into the player's calendar, golden while its mega reward waits.
class CalendarAccessWidget final : public Component {
public:
    void Open();

private:
    DESCRIBED(CalendarAccessWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void UpdateState();

    Ref<SceneObject> _visualsRoot;
    Ref<ImageLoader> _iconLoader;
    std::string _defaultIcon;
    Ref<SceneObject> _defaultBackground;
    Ref<SceneObject> _goldBackground;
    /// The calendar's badge, over its day's and its prize's paths.
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notification;
    Ref<SimpleButton> _button;
    Shared<CalendarInstanceData> _calendarInstance;
};

/// Opens a calendar's popup for the popup rules: the active one, or the one named.
class BasePopupOpeningCalendar : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
    void ShowCalendar(const PopupEntry& entry, std::string_view calendarId);
};

/// For a link's request "calendar_view", whose data names the calendar.
class PopupOpeningExternalCalendar final : public BasePopupOpeningCalendar {
public:
    void Open(const PopupEntry& entry) override;
};

}  // namespace Brantel::Vovezur
