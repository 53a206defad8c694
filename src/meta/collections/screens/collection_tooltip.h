#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_view.h"

namespace Brantel {
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RichTextLocalized;
struct PointsCollectionPair;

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

}  // namespace Brantel::Vovezur
