#pragma once

#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class BrantelButton;
class ElementColorReceiver;
class NumberLocalized;
struct ChallengeInstanceData;

/// The player's score line in a challenge header, with the how-to-play button. The first showing of a challenge that
/// asks for it opens the explanation by itself, once per challenge and start.
class ChallengeHeaderScoreWidget final : public Component {
public:
    static constexpr auto HowToPlayKey = "ui.event_info_popup.how_to_play";
    static constexpr auto HighScoreKey = "ui.run.highScore";
    static constexpr auto TotalScoreKey = "ui.challenge.totalScore";

    void Initialize(Shared<ChallengeInstanceData> instance);
    void ShowPlayerScore(bool showElements);
    /// Bound to the info button.
    void HandleShowOnboardingPopup();
    std::string GetLocalizedScoreTypeText() const;

private:
    DESCRIBED(ChallengeHeaderScoreWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<BaseLocalized> _scoreTypeText;
    Ref<NumberLocalized> _playerScore;
    Ref<BrantelButton> _infoButton;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorSchema;
    Shared<ChallengeInstanceData> _challengeInstance;
};

}  // namespace Brantel::Vovezur
