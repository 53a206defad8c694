#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseLocalized;
struct ChallengeMetaPlayer;

/// The name and score of the marker last tapped; one per card. Tapping the same marker again closes it.
class PlayerIndicatorTooltip final : public Component {
public:
    static constexpr auto MyScoreKey = "ui.challenge.myScore";

    void ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root);
    void Hide();
    const Shared<ChallengeMetaPlayer>& ShownPlayer() const { return _player; }

private:
    DESCRIBED(PlayerIndicatorTooltip);

    Ref<BaseLocalized> _nameText;
    Ref<TextLabel> _scoreText;
    Shared<ChallengeMetaPlayer> _player;
};

}  // namespace Brantel::Vovezur
