/*
 * Declares the component that shows a collection's upgrade and claims it on a click. It works on
 * the instance given to Init, and Clear ends its subscriptions but keeps that instance.
 */
#pragma once

#include <vector>

#include "meta/collections/collection_model.h"
#include "meta/collections/screens/collection_visual_state.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ButtonBase;
class ModularRewardWidget;

/// The upgrade of a collection: locked until every item is claimed, then bought with golden keys.
class CollectionUpgradeWidget final : public Component {
public:
    void Init(Shared<CollectionInstanceData> instance);
    void Clear();
    CollectionVisualState GetState() const;
    void HandleClaimUpgrade();

protected:
    // The manager's event holds handlers registered under this widget, so they have to go when it
    // does.
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionUpgradeWidget);

    void UpdateDisplay(bool forceUpdate);
    void HandleProgressUpdated();

    std::vector<CollectionStateVisualsPair> _stateVisuals;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<ButtonBase> _claimButton;
    Ref<ButtonBase> _rewardButton;
    Ref<TextLabel> _priceText;
    Shared<CollectionInstanceData> _instanceData;
    // The state drawn last; an unforced update compares the fresh state with it.
    CollectionVisualState _state = CollectionVisualState::InProgress;
};

}  // namespace Brantel::Vovezur
