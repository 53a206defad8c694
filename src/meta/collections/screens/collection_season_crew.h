#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class CollectionCrewWidgetColorReceiver;
class CollectionItemWidget;
class RichTextLocalized;
class SeasonalCollectiblePrioritySorter;
class UITimeUpdater;
struct CollectionDataEntry;
struct CollectionInfoPopupData;

/// Opens the information popup of the season crew.
void ShowSeasonCrewInfo(const Shared<CollectionInfoPopupData>& data);

/// The season's crew: a header with the featured city, the bonus gathered so far, the time left and its items, those
/// waiting to be claimed first.
class CollectionSeasonCrewWidget final : public Component {
public:
    static constexpr auto SeasonCrewHeaderKey = "ui.collections.season_crew_header";
    /// The template closes the bracket.
    static constexpr auto ProgressFormat = "({0}/{1}";

    CollectionSeasonCrewWidget();
    ~CollectionSeasonCrewWidget() override;

    void Init(Shared<CollectionInstanceData> collection, Shared<CollectionInfoPopupData> infoData,
              std::string colorSchemaId);
    void UpdateActiveDisplay(bool doSort);
    void HandleShowInfoView();
    void UpdateGlobalProgress();
    std::string GetLocalizedHeader() const;
    void Clear();
    const std::vector<Ref<CollectionItemWidget>>& ItemWidgets() const { return _itemWidgets; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(CollectionSeasonCrewWidget);

    void BuildContent(bool doSort);
    void Unsubscribe();

    Ref<RichTextLocalized> _headerText;
    Ref<TextLabel> _progressText;
    Ref<UITimeUpdater> _timerIndicator;
    Ref<ButtonBase> _infoButton;
    Ref<CollectionCrewWidgetColorReceiver> _colorSchemaReceiver;
    Ref<CollectionItemWidget> _collectionItemPrefab;
    Ref<Transform> _listRoot;
    std::vector<Ref<CollectionItemWidget>> _itemWidgets;
    Shared<CollectionInstanceData> _currentCollection;
    Shared<CollectionDataEntry> _collectionData;
    Shared<CollectionInfoPopupData> _infoPopupData;
    std::string _colorSchemaID;
    std::unique_ptr<SeasonalCollectiblePrioritySorter> _prioritySorter;
};

/// Stands where the season crew would, while no season has one.
class CollectionSeasonCrewNotAvailableWidget final : public Component {
public:
    void Init(const Shared<CollectionInstanceData>& collection, Shared<CollectionInfoPopupData> infoData);
    void HandleShowInfoView();
    void Clear();

protected:
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionSeasonCrewNotAvailableWidget);

    Ref<ButtonBase> _infoButton;
    Shared<CollectionInfoPopupData> _infoPopupData;
};

}  // namespace Brantel::Vovezur
