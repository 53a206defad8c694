#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
class Material;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNodeMultiplePaths;
class ButtonBase;
class GradientImageEffect;
class IItemSkinIdentifier;
class ImageLoader;
class ModularRewardWidget;
class RichTextLocalized;
class SimpleProgressBar;
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
struct CollectionDataEntry;
struct PointsCollectionPair;
struct ProductData;
enum class RewardOrigin;

/// How a collection, an item or an upgrade looks. The numbers are stored in templates.
enum class CollectionVisualState {
    InProgress = 0,
    Unlocked = 1,
    ClaimableUpgrade = 2,
    Complete = 3,
    ClaimableItem = 4
};

/// The decorations that a widget shows in one visual state.
struct CollectionStateVisualsPair {
    CollectionVisualState State = CollectionVisualState::InProgress;
    std::vector<Ref<SceneObject>> Visuals;
};

/// Opens the collections on a collection (inspected at once) or on a meter tier (the meter popup scrolls to it).
struct CollectionStateInfo final : TabbedSliceStateInfo {
    CollectionStateInfo() : TabbedSliceStateInfo(3) {}

    /// -1: none asked for.
    int TierIndex = -1;
    std::string CollectionId;
};

/// A picture and its decorations by visual state; an item or collection still in progress is drawn in grey.
class CollectionContentBackground final : public Component {
public:
    void Init(std::string imageId, std::string fallbackId, CollectionVisualState state);
    void UpdateDisplay(CollectionVisualState state);
    const std::string& ImageId() const { return _imageID; }
    const Ref<Image>& Picture() const { return _image; }

private:
    DESCRIBED(CollectionContentBackground);

    Ref<SceneObject> _imageRoot;
    Ref<ImageLoader> _imageLoader;
    Shared<Material> _greyScaleMat;
    std::vector<CollectionStateVisualsPair> _visualsMap;
    Ref<Image> _image;
    std::string _imageID;
    std::string _fallbackID;
};

/// A window over the overview with a headline, a line below it, a picture and a close button.
class FloatingPanel final : public Component {
public:
    void Init(std::string headline, std::string subHeadline, std::string imageId, std::function<void()> onClose);
    void UpdateDisplay(const std::string& headline, const std::string& subHeadline, const std::string& imageId);
    void UpdateHeadline(const std::string& text);
    void UpdateSubHeadline(const std::string& text);
    void HandleCloseSelf();

private:
    DESCRIBED(FloatingPanel);

    Ref<TextLabel> _headline;
    Ref<TextLabel> _subHeadline;
    Ref<ButtonBase> _closeButton;
    Ref<ImageLoader> _imageLoader;
    std::function<void()> _onClose;
};

/// One look of the collection screens, chosen by id. Left out, the crew's background is magenta, so that a missing
/// schema shows.
struct CollectionColorSchema final : UIColorSchema {
    TimerColorData CrewTimerData;
    Color CrewHeaderText = Color::Black();
    Color CrewBackgroundBegin = Color{1.0f, 0.0f, 1.0f};
    Color CrewBackgroundEnd = Color{1.0f, 0.0f, 1.0f};
    Color CrewHeaderBackgroundBegin = Color::White();
    Color CrewHeaderBackgroundEnd = Color::White();
    Color ItemOwnedBgBegin = Color::White();
    Color ItemOwnedBgEnd = Color::White();
    Color ItemOwnedBgStroke = Color::White();
    Color CPDisplayStart = Color::White();
    Color CPDisplayEnd = Color::White();
    /// Applied by neither receiver.
    Color CPDisplayStroke = Color::White();
};

/// Paints the season crew: its timer, header text and the two gradients.
class CollectionCrewWidgetColorReceiver final : public UIElementColorReceiver<CollectionColorSchema> {
private:
    DESCRIBED(CollectionCrewWidgetColorReceiver);
    void OnApplySchema(const CollectionColorSchema& schema) override;

    Ref<ElementColorReceiver> _timerColorReceiver;
    Ref<TextLabel> _headerText;
    Ref<GradientImageEffect> _headerGradient;
    Ref<GradientImageEffect> _backgroundGradient;
};

/// Paints an item: its owned background, its stroke and the points display.
class CollectionItemWidgetColorReceiver final : public UIElementColorReceiver<CollectionColorSchema> {
private:
    DESCRIBED(CollectionItemWidgetColorReceiver);
    void OnApplySchema(const CollectionColorSchema& schema) override;

    Ref<GradientImageEffect> _backgroundGradient;
    Ref<Image> _backgroundStroke;
    Ref<GradientImageEffect> _displayGradient;
};

/// One item of a collection: its picture, its points, and a press that claims it once owned, or else shows where it
/// comes from.
class CollectionItemWidget final : public Component {
public:
    static constexpr auto BonusFormat = "+{0}";

    CollectionItemWidget();
    ~CollectionItemWidget() override;

    void Init(std::string collectionId, Shared<CollectionItemInstance> item, int points, int bonus,
              const std::string& colorSchemaId);
    void Clear();
    CollectionVisualState GetState() const;
    void HandleButtonClicked();
    const Shared<CollectionItemInstance>& Item() const { return _itemInstance; }

protected:
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionItemWidget);

    void UpdateDisplay();
    void ClaimCollectionPoints();
    void HandleItemAdded(const IItemSkinIdentifier& identifier, bool isCharacter);

    Ref<CollectionContentBackground> _background;
    Ref<TextLabel> _collectionPoints;
    Ref<Transform> _cpSpwan;
    Ref<ButtonBase> _button;
    Ref<CollectionItemWidgetColorReceiver> _colorReceiver;
    Ref<RichTextLocalized> _multiplierBonusText;
    std::unique_ptr<IItemSkinIdentifier> _skinIdentifier;
    Shared<CollectionItemInstance> _itemInstance;
    std::string _collectionID;
    int _collectionPointsCount = 0;
    bool _subscribed = false;
};

/// The upgrade of a collection: locked until every item is claimed, then bought with golden keys.
class CollectionUpgradeWidget final : public Component {
public:
    void Init(Shared<CollectionInstanceData> instance);
    void Clear();
    CollectionVisualState GetState() const;
    void HandleClaimUpgrade();

protected:
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionUpgradeWidget);

    void UpdateDisplay(bool forceUpdate);

    std::vector<CollectionStateVisualsPair> _stateVisuals;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<ButtonBase> _claimButton;
    Ref<ButtonBase> _rewardButton;
    Ref<TextLabel> _priceText;
    Shared<CollectionInstanceData> _instanceData;
    CollectionVisualState _state = CollectionVisualState::InProgress;
};

/// The items of one collection and its upgrade, in a floating panel over the overview.
class CollectionInspectPanel final : public Component {
public:
    static constexpr auto ProgressFormat = "{0}/{1}";

    Event<> OnClose;

    bool IsActive() const { return _isActive; }
    void Init(Shared<CollectionInstanceData> instance);
    void Clear();
    void HandleClosePanel();
    const Shared<CollectionInstanceData>& Instance() const { return _instanceData; }

protected:
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionInspectPanel);

    std::string GetLocalizedHeader() const;
    std::string GetFormattedProgress() const;
    std::string GetImageID() const;
    void UpdateDisplay();
    void UpdateProgress();

    Ref<FloatingPanel> _floatingPanel;
    Ref<CollectionItemWidget> _itemWidgetTemplate;
    Ref<Transform> _itemsRoot;
    Ref<CollectionUpgradeWidget> _upgradeWidget;
    Ref<SceneObject> _offlineWidget;
    bool _isActive = false;
    Shared<CollectionInstanceData> _instanceData;
    std::vector<Ref<CollectionItemWidget>> _itemWidgets;
};

/// A card of the overview: the collection's picture in its state, its name, how many items are claimed, the reward
/// of its first upgrade and its badges.
class CollectionWidget final : public Component {
public:
    static constexpr auto CollectionsPrefixKey = "ui.collections.";
    static constexpr auto CollectionsNameSuffixKey = "_name";
    static constexpr auto CollectionFallbackPreviewID = "collections_previews_silhouette";

    Event<const Shared<CollectionInstanceData>&> OnInspectClicked;

    void Init(Shared<CollectionInstanceData> instance);
    void Clear();
    CollectionVisualState GetVisualState() const;
    void UpdateVisualState();
    void HandleInspect();
    const Shared<CollectionInstanceData>& InstanceData() const { return _instanceData; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionWidget);

    void UpdateDisplay();
    void InitNotifications();
    void UpdateNotifications();

    Ref<ButtonBase> _inspectButton;
    Ref<CollectionContentBackground> _background;
    Ref<RichTextLocalized> _headerText;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<TextLabel> _progressText;
    Ref<SimpleProgressBar> _progressBar;
    Ref<SceneObject> _notificationUpgrade;
    Ref<BreadcrumbNotificationNodeMultiplePaths> _notification;
    Shared<CollectionInstanceData> _instanceData;
    Shared<CollectionDataEntry> _dataEntry;
    bool _subscribed = false;
};

/// What the collections tooltip lists: the collections of one item.
struct CollectionTooltipData final : TooltipData {
    explicit CollectionTooltipData(std::vector<PointsCollectionPair> infoList);
    ~CollectionTooltipData() override;

    const std::vector<PointsCollectionPair>& GetInfoList() const { return _infoList; }

private:
    std::vector<PointsCollectionPair> _infoList;
};

/// One line of the collections tooltip: a collection's name, the item's points there, and a tick once claimed.
class CollectionTooltipEntry final : public Component {
public:
    void Initialize(int points, std::string localizedName, bool claimed);

private:
    DESCRIBED(CollectionTooltipEntry);

    Ref<RichTextLocalized> _nameText;
    Ref<TextLabel> _pointAmount;
    Ref<SceneObject> _checkmark;
};

/// Lists the collections that an item belongs to, with the points it gives in each.
class CollectionTooltip final : public SimpleTooltip<CollectionTooltipData> {
public:
    static Shared<CollectionTooltipData> CreateData(std::vector<PointsCollectionPair> pairs);
    void Show();
    void Hide();
    int EntryCount() const { return static_cast<int>(_entries.size()); }

private:
    DESCRIBED(CollectionTooltip);

    void OnInitialize(CollectionTooltipData& data) override;
    void SetEntry(const std::string& name, int points, bool claimed);

    Ref<CollectionTooltipEntry> _collectionTooltipEntryTemplate;
    Ref<Transform> _contentRoot;
    std::vector<Ref<CollectionTooltipEntry>> _entries;
    std::vector<PointsCollectionPair> _entriesData;
};

/// Stands in for the collections while the score multiplier is below their requirement; it goes by itself once it is
/// reached.
class CollectionsLockedPopupSlice final : public ComposedPopupSlice {
public:
    /// Shown again once access came (back from the missions that brought it), the popup closes.
    void ViewFullyShown() override;
    void PrepareHide() override;
    int GetRequiredMultiplier() const;

protected:
    void OnPrepare() override;

private:
    DESCRIBED(CollectionsLockedPopupSlice);

    void RefreshOptions();
    void HandleOnClickOffers();
    void HandleOnClickMissions();
    void CloseOnAccess();

    Ref<TextLabel> _multiplierText;
    Ref<ButtonBase> _offersButton;
    Ref<ButtonBase> _missionsButton;
};

}  // namespace Brantel::Vovezur
