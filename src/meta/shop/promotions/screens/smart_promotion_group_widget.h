#pragma once

#include <string>
#include <vector>

#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct ScheduledPromotionData;

/// Every running promotion of a promotion group, each in the widget that its shop display names: wide ones in rows of
/// their own, the others together in a grid after them. It drops a widget whose promotion is bought up, and tells the
/// page when none is left.
class SmartPromotionGroupWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    bool InterestedInProduct(const ProductData& product) const override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;
    /// The built widget whose data names that id, for the page to scroll to.
    Ref<ShopWidget> GetShopWidgetById(std::string_view selectionId) const;
    bool IsEmpty() const { return _widgets.empty(); }

private:
    DESCRIBED(SmartPromotionGroupWidget);

    struct PromotionWidgetInfo {
        Ref<ShopWidget> Template;
        Ref<ShopWidget> WidgetInstance;
        Shared<ShopWidgetData> WidgetData;
    };

    bool TrySetGroupPromotions(const ShopWidgetData& data);
    Ref<ShopWidget> TryGetShopWidget(const ScheduledPromotionData& entry) const;
    Shared<ShopWidgetData> GetShopWidgetDataFromPromotionData(const ScheduledPromotionData& entry) const;
    void BuildGroup();
    void Clear();
    /// The named pool when the group takes its widgets from one, made on first use; null otherwise.
    Ref<SpawnPool> Pool();
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent);
    void Despawn(const Ref<SceneObject>& instance);
    Ref<Transform> AddLayoutGroup(std::string_view name);
    void AddWidget(PromotionWidgetInfo info, Ref<Transform> parent);
    void TryUpdateGroupContent();
    Routine UpdateLayoutNextFrame();
    void FitSlotToContent();

    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    Ref<ShopWidgetCollection> _widgetCollection;
    Ref<Transform> _contentRoot;
    bool _useWidgetSpawnPool = false;
    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<SpawnPool> _spawnPool;
    std::string _groupId;
    std::vector<Shared<ScheduledPromotionData>> _groupPromotions;
    std::vector<PromotionWidgetInfo> _widgets;
    std::vector<Ref<SceneObject>> _usedLayoutGroups;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
    Ref<Camera> _orthoCamera;
    RoutineHandle _layoutRoutine;
};

}  // namespace Brantel::Vovezur
