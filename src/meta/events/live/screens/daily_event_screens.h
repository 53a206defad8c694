#pragma once

#include <string>
#include <vector>

#include "meta/shop/promotions/screens/promotion_popups.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class Camera;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class MenuCharacter;
class SimpleButton;
class UITimeUpdater;
struct LiveEventInstance;
struct RewardItemData;

/// A daily event's name over two lines: all but its last word, and its last word.
class DailyEventNameWidget final : public Component {
public:
    void SetEventText(std::string eventId);
    /// The two parts of a name split at its last space; a name without one goes whole into both.
    static std::pair<std::string, std::string> SplitName(const std::string& name);

private:
    DESCRIBED(DailyEventNameWidget);

    Ref<BaseLocalized> _firstLabel;
    Ref<BaseLocalized> _secondLabel;
    std::string _eventId;
};

/// The base of every daily event's panel: its name, its picture, its texts and its countdown, in the player's own
/// time.
class DailyEventPanel : public Component {
public:
    virtual void SetData(std::string eventId);
    virtual void SetRenderElements(Ref<Camera> /*camera*/, Ref<Transform> /*modelsRoot*/) {}
    virtual void Cleanup() {}
    virtual void SetEventName();
    virtual void SetDescriptionBoxTexts();
    virtual std::string GetHeadlineText() const;
    virtual std::string GetDescriptionText() const;

    const Ref<UITimeUpdater>& TimeIndicator() const { return _timeIndicator; }
    const std::string& EventId() const { return _eventId; }

protected:
    void OnCreated() override;

private:
    DESCRIBED(DailyEventPanel);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<DailyEventNameWidget> _eventName;
    Ref<BaseLocalized> _descriptionBoxTopText;
    Ref<BaseLocalized> _descriptionBoxBottomText;
    Ref<ImageLoader> _eventIcon;
    std::string _eventId;
};

/// Which panel shows a daily event.
struct DailyEventPanelMapping {
    std::string EventId;
    std::string AnalyticsName;
    Ref<DailyEventPanel> Panel;
};

/// The mystery boxes' bigger jackpots while the jackpot event swaps them in.
class BonusTuesdayPanel final : public DailyEventPanel {
public:
    void SetData(std::string eventId) override;
    void OpenStore();

private:
    DESCRIBED(BonusTuesdayPanel);

    void OnDestroyed() override;
    void ShowMegaJackpotDisplay();

    Ref<BaseLocalized> _mysteryJackpotText;
    Ref<BaseLocalized> _superMysteryJackpotText;
    Ref<SimpleButton> _buttonCheck;
};

/// The courier or board that the product event adds to the shop, on a turntable, with a way to its details.
class BonusWednesdayPanel final : public DailyEventPanel {
public:
    static constexpr auto CharacterCrewTextKey = "ui.dailyEvents.characterCrew";
    static constexpr auto BoardCollectionTextKey = "ui.dailyEvents.boardCollection";

    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;
    std::string GetHeadlineText() const override;
    std::string GetDescriptionText() const override;
    void NavigateToProductSpecificScreen();

private:
    DESCRIBED(BonusWednesdayPanel);

    void OnCreated() override;
    bool TryGetEventProduct();
    void ShowEventProduct();
    void ShowProductDescriptionBox();
    void OnModelLoaded();

    Ref<SimpleButton> _brantelButton;
    Ref<MenuCharacter> _eventCharacter;
    Ref<Transform> _modelsRoot;
    Shared<RewardItemData> _eventProductItem;
    std::string _productName;
    std::string _productCollectionName;
    bool _loadRequestCancelled = false;
};

/// The daily event that is on, in a tab of the word-hunt screen.
class DailyEventTab final : public TabbedPanel {
public:
    void ShowEvent(const LiveEventInstance* instance);
    void ShowPanel(const std::string& eventId);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot);
    /// The tab's badge, when the host gave it one, shows whether a new daily event waits to be seen.
    void RefreshNotifications();

private:
    DESCRIBED(DailyEventTab);

    void OnEnabled() override;
    void OnDisabled() override;
    void DestroyPanel();
    void HandleTimeExpired();

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<SceneObject> _noEventsRoot;
    std::string _referenceViewConfigId;
    DateTime _eventEndTime;
    std::string _eventId;
    Ref<DailyEventPanel> _eventPanel;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
};

/// The daily event that is on, in a popup of its own; its panel stays the same while it is open.
class DailyEventPopUpSlice final : public ComposedPopupSlice {
private:
    DESCRIBED(DailyEventPopUpSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void UpdateSlice() override;
    void ShowPanel(const std::string& eventId);

    std::vector<DailyEventPanelMapping> _panelMappings;
    Ref<Transform> _panelRoot;
    Ref<SceneObject> _noEventsRoot;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    DateTime _eventEndTime;
    std::string _eventId;
    Ref<DailyEventPanel> _eventPanel;
};

/// A promotion popup's banner for the live event that the promotion is linked to.
class ScoreBonusEventBanner final : public PromotionPopupBanner {
public:
    void SetData(const PromotionData& promotion) override;

private:
    DESCRIBED(ScoreBonusEventBanner);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<BaseLocalized> _eventNameLabel;
    Ref<BaseLocalized> _eventDescriptionLabel;
    std::string _defaultNameKey;
    std::string _defaultDescriptionKey;
    std::string _eventName;
    std::string _eventDescription;
};

/// The main menu's live events: the daily event that is on, which opens its popup, and the month's festival, which
/// shows its courier. Each has its own picture and countdown, and hides while nothing is on.
class LiveEventsMenuWidget final : public Component {
public:
    void OpenDailyEvent();
    void OpenFestival();

private:
    DESCRIBED(LiveEventsMenuWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void Refresh();
    /// The name of the first happening daily event, or else of the group's first happening event; empty for none.
    static std::string HappeningEventName(bool daily, const std::string& group);

    Ref<SceneObject> _dailyRoot;
    Ref<ImageLoader> _dailyIcon;
    Ref<BaseLocalized> _dailyName;
    Ref<UITimeUpdater> _dailyCountdown;
    Ref<SceneObject> _festivalRoot;
    Ref<ImageLoader> _festivalIcon;
    Ref<BaseLocalized> _festivalName;
    Ref<UITimeUpdater> _festivalCountdown;
    std::string _festivalGroup = "festivals";
    std::string _festivalId;
};

}  // namespace Brantel::Vovezur
