#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel {
class Image;
}

namespace Brantel::Vovezur {

class BrantelButton;
class ImageLoader;
struct InfoPopupItemData;

/// The row of small info icons of a challenge, and the tooltip that explains them.
class ChallengeGroupIconWidget final : public Component {
public:
    /// Nothing without UI data or info items for the id.
    void Init(const std::string& challengeId, Ref<SceneObject> tooltipContainer);
    void Init(std::vector<Shared<InfoPopupItemData>> items, Ref<SceneObject> tooltipContainer);
    /// Bound to the tooltip button.
    void OnShowTooltip();
    int ShownIcons() const;

private:
    DESCRIBED(ChallengeGroupIconWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    std::vector<Ref<ImageLoader>> _iconsLoaders;
    Ref<BrantelButton> _tooltipButton;
    Ref<SceneObject> _tooltipAnchorPoint;
    Ref<SceneObject> _tooltipContainer;
    std::vector<Shared<InfoPopupItemData>> _popupItem;
    int _tooltipInstanceId = 0;
};

/// Tints the backgrounds of the group icons with a timer's background colour.
class ChallengeGroupIconColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(ChallengeGroupIconColorReceiver);

    std::vector<Ref<Image>> _bg;
};

}  // namespace Brantel::Vovezur
