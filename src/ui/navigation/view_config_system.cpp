/*
 * Answers which view presents a promotion, reward or product type by searching lists of type and
 * view id pairs held in the system's data component. The three lookups share one search and differ
 * only in the list they pass. The descriptions name the fields of that component and of its pairs.
 * ShowDialog stands apart from the lists: it queues a navigation to one fixed view.
 */
#include "ui/navigation/view_config_system.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

namespace {

// Searches from the front, so the first of two mappings for one type wins: with (TwoBundles, a)
// before (TwoBundles, b) the result is a. The id is copied out, so the result does not point into
// the list.
template <class Key>
std::optional<ViewConfigId> FindView(const std::vector<ViewMapping<Key>>& mappings, Key type) {
    const auto found = std::ranges::find(mappings, type, &ViewMapping<Key>::Type);
    return found == mappings.end() ? std::nullopt : std::optional(found->ViewConfigId);
}

}  // namespace

// Repeats the enumerators of PromotionPopupType in the header, in the same order.
DESCRIBE_ENUM(PromotionPopupType, Default, BundleWithHighlight, SingleProduct, ThreeSeparateItems, TwoBundles,
              SingleProductLargerImage);

// One description serves all three kinds of mapping, which differ only in the type of their key.
template <class Key>
void DescribeType(TypeBuilder<ViewMapping<Key>>& type) {
    FIELD(Type);
    FIELD(ViewConfigId, AssetKeyField());
}

REGISTER_TYPE(PromotionPopupTypeMapping);
REGISTER_TYPE(SliceViewConfigMapping);
REGISTER_TYPE(ProductViewConfigMapping);

DESCRIBE(SharedViewConfigSystemData) {
    FIELD(SliceViewMapping);
    FIELD(InspectViewMapping);
    FIELD(PromotionTypeMapping);
}

void SharedViewConfigSystem::ShowDialog(Shared<StateInfo> dialogStateInfo) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, std::move(dialogStateInfo));
}

std::optional<ViewConfigId> SharedViewConfigSystem::GetViewPromotionType(PromotionPopupType type) const {
    return FindView(_data->PromotionTypeMapping, type);
}

std::optional<ViewConfigId> SharedViewConfigSystem::GetViewConfigByRewardType(RewardType type) const {
    return FindView(_data->SliceViewMapping, type);
}

std::optional<ViewConfigId> SharedViewConfigSystem::GetInspectViewForProductType(ProductType type) const {
    return FindView(_data->InspectViewMapping, type);
}

}  // namespace Brantel::Vovezur
