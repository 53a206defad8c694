#pragma once

#include "meta/collections/collection_model.h"
#include "meta/collections/screens/collection_visual_state.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BreadcrumbNotificationNodeMultiplePaths;
class ButtonBase;
class CollectionContentBackground;
class ModularRewardWidget;
class RichTextLocalized;
class SimpleProgressBar;
struct CollectionDataEntry;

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
    /// The collection's name in the language loaded now.
    std::string GetHeaderLocalized() const;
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

}  // namespace Brantel::Vovezur
