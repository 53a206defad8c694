#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/events/calendars/calendar_model.h"
#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel {
class Camera;
class ParticleSystem;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class SimpleButton;
class SkinnedRewardWidgetColorReceiver;
struct CalendarWidgetColorSchema;
struct SkinRewardColorData;

/// What a calendar's tiles share: a button that claims or explains, a reward picture, a default and a claimed look, the
/// stars of a reward that waits, and one tooltip at a time. Each tile describes the fields that its content sets.
class CalendarRewardTile : public Component {
public:
    void HideTooltips();
    /// Stops listening to the calendar and the button; a tile that is taken away early says so.
    void Dismiss();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnClicked() = 0;
    virtual void OnRegularRewardClaimed() = 0;

    /// Shows `text` over `anchor` in place of the tile's last tooltip; no text changes nothing.
    void ShowTooltipText(const Ref<SceneObject>& anchor, std::string text);
    void ShowStars(bool show);
    /// Colours the tile by the entries of `colors` for `state`, where there are entries and a receiver.
    static void ApplyColors(const Ref<SkinnedRewardWidgetColorReceiver>& receiver,
                            const std::vector<Shared<SkinRewardColorData>>& colors, SkinState state);

    Ref<SimpleButton> _button;
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Ref<Camera> _renderCamera;
    Ref<BaseRewardWidget> _rewardWidget;
    Ref<Transform> _itemRoot;
    Ref<SceneObject> _defaultGroupRoot;
    Ref<SceneObject> _claimedGroupRoot;
    Ref<SceneObject> _starsFx;
    Ref<ParticleSystem> _starsParticles;

    Shared<CalendarWidgetColorSchema> _colorSchema;

private:
    std::optional<int> _tooltipInstanceId;
    bool _subscribed = false;
};

}  // namespace Brantel::Vovezur
