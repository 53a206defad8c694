#pragma once

#include <optional>

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SimpleButton;

/// A section's title, with a description and an info tooltip when the entry has them.
class SectionHeaderWidget : public ShopWidget {
public:
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void HandleInfoClick();

protected:
    void OnDestroyed() override;
    virtual void UpdateHeader();
    std::string LocalizedHeadline() const;
    std::string LocalizedDescription() const;
    void HideTooltip();

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _descriptionText;
    Ref<SimpleButton> _infoButton;
    /// Where the tooltip points; without one the info button shows nothing.
    Ref<SceneObject> _tooltipAnchor;
    /// What holds the tooltip; the anchor without one.
    Ref<SceneObject> _tooltipContainer;
    std::optional<int> _tooltipInstanceId;
    std::string _headlineKey;
    std::string _descriptionKey;
    std::string _tooltipKey;
    bool _showInfo = false;

private:
    DESCRIBED(SectionHeaderWidget);
};

}  // namespace Brantel::Vovezur
