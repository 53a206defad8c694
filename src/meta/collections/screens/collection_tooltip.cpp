/*
 * Lists the collections an item belongs to, one line each with name, points and a tick. CreateData
 * wraps the pairs for the tooltip system, OnInitialize copies them out of the data, and Show
 * instantiates an entry for each. Hide removes the entries again but keeps the copied pairs.
 */
#include "meta/collections/screens/collection_tooltip.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/collections/collections_manager.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/tooltips/tooltip_kind.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionTooltipEntry) {
    FIELD(_nameText);
    FIELD(_pointAmount);
    FIELD(_checkmark);
}

DESCRIBE(CollectionTooltip) {
    FIELD(_collectionTooltipEntryTemplate);
    FIELD(_contentRoot);
}

namespace {

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

// Walks a local copy of the child list from last to first, so destroying a child does not disturb
// the iteration.
void DestroyChildren(Transform& root) {
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->Destroy();
    }
}

}  // namespace

// The tooltip.

CollectionTooltipData::CollectionTooltipData(std::vector<PointsCollectionPair> infoList)
    : _infoList(std::move(infoList)) {}

// Defined here because the header only forward-declares PointsCollectionPair, and destroying the
// vector needs the full type.
CollectionTooltipData::~CollectionTooltipData() = default;

// An entry worth 0 points or less is hidden, not removed, so EntryCount still includes it.
void CollectionTooltipEntry::Initialize(int points, std::string localizedName, bool claimed) {
    if (points <= 0) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    _pointAmount->SetText(FormatNumber(points));
    // The name is moved into the callback, which therefore does not depend on the caller's string.
    _nameText->SetText([name = std::move(localizedName)] { return name; });
    _checkmark->SetActive(claimed);
}

Shared<CollectionTooltipData> CollectionTooltip::CreateData(std::vector<PointsCollectionPair> pairs) {
    return MakeShared<CollectionTooltipData>(std::move(pairs));
}

void CollectionTooltip::OnInitialize(CollectionTooltipData& data) {
    _entriesData = data.GetInfoList();
    Show();
}

// Adds to the entries already there: calling it twice for 2 pairs without Hide between gives 4
// lines.
void CollectionTooltip::Show() {
    if (_entriesData.empty()) {
        GetObject().SetActive(false);
        return;
    }
    for (const PointsCollectionPair& pair : _entriesData) {
        SetEntry(pair.LocalizedName, pair.Points, pair.Claimed);
    }
}

void CollectionTooltip::SetEntry(const std::string& name, int points, bool claimed) {
    const Ref<CollectionTooltipEntry> entry = Instantiate(_collectionTooltipEntryTemplate, &_contentRoot->GetObject());
    entry->Initialize(points, name, claimed);
    _entries.push_back(entry);
}

void CollectionTooltip::Hide() {
    GetObject().SetActive(false);
    // The references are dropped before their objects are destroyed, so the list never points at
    // removed entries.
    _entries.clear();
    DestroyChildren(*_contentRoot);
}

namespace {

const TooltipKind kCollectionsBottomTooltip(TooltipIdentifier::CollectionsBottom, "collection_tooltip");
const TooltipKind kCollectionsTopTooltip(TooltipIdentifier::CollectionsTop, "collection_tooltip_top");

}  // namespace

}  // namespace Brantel::Vovezur
