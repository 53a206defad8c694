#pragma once

#include <functional>
#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class ImageLoader;
class ProfileImageLoaderWidget;
struct ChallengeMetaPlayer;

/// One player's marker on a reward tier: the profile picture and the challenge's decoration. Its button toggles the
/// card's tooltip for the player.
class ChallengePlayerWidget final : public Component {
public:
    using TooltipAction = std::function<void(const Shared<ChallengeMetaPlayer>&, const Ref<SceneObject>&)>;

    void BuildWidget(Shared<ChallengeMetaPlayer> player, TooltipAction showTooltip, const std::string& decorationImage);
    void ShowPlayer();
    void ShowDecoration(const std::string& decorationImage);
    /// Bound to the marker's button.
    void ToggleTooltip();
    const Shared<ChallengeMetaPlayer>& Player() const { return _player; }

private:
    DESCRIBED(ChallengePlayerWidget);

    void OnEnabled() override;

    Ref<ProfileImageLoaderWidget> _imageLoaderWidget;
    Ref<SceneObject> _tooltipRoot;
    Ref<SceneObject> _decorationRoot;
    Ref<ImageLoader> _decorationImageLoader;
    Shared<ChallengeMetaPlayer> _player;
    TooltipAction _onToolTip;
};

}  // namespace Brantel::Vovezur
