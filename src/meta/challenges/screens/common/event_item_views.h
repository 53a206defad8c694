#pragma once

#include "meta/rewards/screens/reward_display.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/animation/tween.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class MultiplierDisplayWidget;

/// The container of an event item in reward widgets: the item's icon and, for a multiplier, a badge with its value.
/// An id that the challenge game data lacks leaves the icon and badge as they were.
class EventItemContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(EventItemContainer);

    Ref<ImageLoader> _iconLoader;
    Ref<MultiplierDisplayWidget> _multiplierDisplay;
};

/// The full-screen display of a won event item: its icon scaling in, its name and description, and a multiplier's
/// badge. A tap or the back key goes on.
class EventItemRewardDisplay final : public RewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void HandleBackButtonPressed() override;
    /// Bound to the display's tap area.
    void OnTapToContinue();

private:
    DESCRIBED(EventItemRewardDisplay);

    Ref<ImageLoader> _imageLoader;
    Ref<MultiplierDisplayWidget> _multiplierDisplay;
    Ref<BaseLocalized> _title;
    Ref<BaseLocalized> _description;
    Ref<RectTransform> _itemRect;
    float _scaleUpDuration = 0.35f;
    /// Ends with the item's rect.
    Tween _tween;
};

}  // namespace Brantel::Vovezur
