#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class SeasonHuntProgressWidget;

/// The main menu's tile of the season: its token, its bar, and the way into the ladder.
class HuntsMainMenuWidget final : public Component {
public:
    void Refresh();
    void Open();

private:
    DESCRIBED(HuntsMainMenuWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<SceneObject> _seasonHuntRoot;
    Ref<SeasonHuntProgressWidget> _progressWidget;
    /// Shown while the word hunt has a word.
    Ref<SceneObject> _wordHuntRoot;
};

}  // namespace Brantel::Vovezur
