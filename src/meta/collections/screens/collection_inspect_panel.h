/*
 * Declares the panel that shows one collection at a time. Init opens it with an instance, which
 * the panel shares until Clear drops it; HandleClosePanel ends the display and raises OnClose, and
 * destruction clears as well.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CollectionItemWidget;
class CollectionUpgradeWidget;
class FloatingPanel;

/// The items of one collection and its upgrade, in a floating panel over the overview.
class CollectionInspectPanel final : public Component {
public:
    // The first value is the number of claimed items, the second the length of the item list.
    static constexpr auto ProgressFormat = "{0}/{1}";

    Event<> OnClose;

    // Turns true when Init builds the display and false on closing; Clear alone does not change
    // it.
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
    // Kept beside the scene children so that Clear can reach each widget's own subscriptions.
    std::vector<Ref<CollectionItemWidget>> _itemWidgets;
};

}  // namespace Brantel::Vovezur
