#pragma once

#include <string>

#include "meta/events/season_hunt/season_hunt.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class SeasonHuntTokenImageLoader;

/// The run's counter of season tokens, "5/12" within the current tier's step.
class SeasonTokenDisplayWidget final : public Component {
public:
    void UpdateSeasonHuntDisplay(bool isPickup);
    const std::string& ShownText() const { return _shownText; }

private:
    DESCRIBED(SeasonTokenDisplayWidget);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTokensGained(int tokens);
    void UpdateText(const SeasonHunt& season, bool isPickup, bool afterAnimation);
    void SetTimeGatedLook(const SeasonHunt& season);
    Routine Animate();

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<SceneObject> _group;
    Ref<TextLabel> _progressText;
    Ref<SceneObject> _progressTextGroup;
    Ref<SceneObject> _timeGatedGroup;
    float _slideOutDelay = 1.0f;
    int _lastUnlockedTierIndex = -1;
    std::string _shownText;
};

}  // namespace Brantel::Vovezur
