#pragma once

#include <optional>
#include <vector>

#include "core/systems/scene_systems.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_id.h"

namespace Brantel::Vovezur {

enum class ProductType;
enum class RewardType;

enum class PromotionPopupType {
    Default,
    BundleWithHighlight,
    SingleProduct,
    ThreeSeparateItems,
    TwoBundles,
    SingleProductLargerImage
};

/// The view that presents things of one type. Content writes it as ["Type", "view_id"].
template <class Key>
struct ViewMapping {
    Key Type{};
    Vovezur::ViewConfigId ViewConfigId;
};

using SliceViewConfigMapping = ViewMapping<RewardType>;
using ProductViewConfigMapping = ViewMapping<ProductType>;
using PromotionPopupTypeMapping = ViewMapping<PromotionPopupType>;

/// Tells features which view presents what.
class ViewConfigSystem {
public:
    virtual ~ViewConfigSystem() = default;

    /// Opens the standard dialog.
    virtual void ShowDialog(Shared<StateInfo> dialogStateInfo) = 0;
    /// These give nothing for a type with no view.
    virtual std::optional<ViewConfigId> GetViewPromotionType(PromotionPopupType type) const = 0;
    virtual std::optional<ViewConfigId> GetViewConfigByRewardType(RewardType type) const = 0;
    virtual std::optional<ViewConfigId> GetInspectViewForProductType(ProductType type) const = 0;
};

/// The mappings, in the shared scene.
class SharedViewConfigSystemData : public Component {
public:
    std::vector<SliceViewConfigMapping> SliceViewMapping;
    std::vector<ProductViewConfigMapping> InspectViewMapping;
    std::vector<PromotionPopupTypeMapping> PromotionTypeMapping;
};

class SharedViewConfigSystem final : public DataThemeSystem<SharedViewConfigSystemData, ViewConfigSystem>,
                                     public ViewConfigSystem {
public:
    void ShowDialog(Shared<StateInfo> dialogStateInfo) override;
    std::optional<ViewConfigId> GetViewPromotionType(PromotionPopupType type) const override;
    std::optional<ViewConfigId> GetViewConfigByRewardType(RewardType type) const override;
    std::optional<ViewConfigId> GetInspectViewForProductType(ProductType type) const override;
};

}  // namespace Brantel::Vovezur
