/*
 * Fills a floating panel with one collection: its header, claimed count, upgrade and a widget for
 * each item. Init clears what was shown before, builds the new content and listens for claims,
 * which refresh the count in the sub-headline. Closing clears the content and the subscription
 * first and then tells the listeners of OnClose.
 */
#include "meta/collections/screens/collection_inspect_panel.h"

#include "app/app_managers.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_item_widget.h"
#include "meta/collections/screens/collection_upgrade_widget.h"
#include "meta/collections/screens/collection_widget.h"
#include "meta/collections/screens/floating_panel.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionInspectPanel) {
    FIELD(_floatingPanel);
    FIELD(_itemWidgetTemplate);
    FIELD(_itemsRoot);
    FIELD(_upgradeWidget);
    FIELD(_offlineWidget);
    METHOD(HandleClosePanel);
}

namespace {

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string LocalizedName(const std::string& collectionId) {
    return Translate(std::string(CollectionWidget::CollectionsPrefixKey) + collectionId +
                     CollectionWidget::CollectionsNameSuffixKey);
}

// Works on its own copy of the child list, from last to first, so destroying a child cannot
// disturb the loop.
void DestroyChildren(Transform& root) {
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->Destroy();
    }
}

}  // namespace

// The inspect panel.

void CollectionInspectPanel::Init(Shared<CollectionInstanceData> instance) {
    Clear();
    _instanceData = std::move(instance);
    _floatingPanel->Init(GetLocalizedHeader(), GetFormattedProgress(), GetImageID(), [this] { HandleClosePanel(); });
    _upgradeWidget->Init(_instanceData);
    UpdateDisplay();
    Collections().OnItemClaimed.Add(this,
                                    [this](const std::string&, const CollectionItemInstance&) { UpdateProgress(); });
}

std::string CollectionInspectPanel::GetLocalizedHeader() const {
    return _instanceData ? LocalizedName(_instanceData->Id) : std::string();
}

// Shows claimed items against all entries of the list, null ones included: 3 claimed out of 8
// gives "3/8".
std::string CollectionInspectPanel::GetFormattedProgress() const {
    if (!_instanceData) return {};
    return Format(ProgressFormat, _instanceData->GetTotalItemsClaimed(), std::ssize(_instanceData->Items));
}

// Prefers the header picture and falls back to the widget's; without data or entry the id is
// empty.
std::string CollectionInspectPanel::GetImageID() const {
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionDataEntry> entry = data && _instanceData ? data->GetById(_instanceData->Id) : nullptr;
    if (!entry) return {};
    return entry->HeaderImage.empty() ? entry->WidgetImage : entry->HeaderImage;
}

void CollectionInspectPanel::UpdateDisplay() {
    _isActive = true;
    GetObject().SetActive(true);
    _offlineWidget->SetActive(false);
    for (const Shared<CollectionItemInstance>& item : _instanceData->Items) {
        if (!item) continue;
        const Ref<CollectionItemWidget> widget = Instantiate(_itemWidgetTemplate, &_itemsRoot->GetObject());
        widget->GetObject().SetName(item->Id);
        widget->GetObject().SetActive(true);
        // The empty schema id makes the widget keep the colours it has.
        widget->Init(_instanceData->Id, item, Collections().GetItemPoints(_instanceData->Id, item->Id),
                     Collections().GetItemBonus(_instanceData->Id, item->Id), {});
        _itemWidgets.push_back(widget);
    }
}

void CollectionInspectPanel::UpdateProgress() {
    _floatingPanel->UpdateSubHeadline(GetFormattedProgress());
}

void CollectionInspectPanel::HandleClosePanel() {
    _isActive = false;
    Clear();
    // Raised last, so listeners find the panel inactive and without an instance.
    OnClose.Invoke();
}

// Also runs on destruction, hence the checks on references and on the app managers, which may
// already be gone by then. It leaves _isActive as it is.
void CollectionInspectPanel::Clear() {
    if (_itemsRoot) DestroyChildren(*_itemsRoot);
    for (const Ref<CollectionItemWidget>& widget : _itemWidgets) {
        if (widget) widget->Clear();
    }
    _itemWidgets.clear();
    if (_upgradeWidget) _upgradeWidget->Clear();
    if (AppManagers::HasInstance()) Collections().OnItemClaimed.RemoveAll(this);
    _instanceData = nullptr;
}

}  // namespace Brantel::Vovezur
