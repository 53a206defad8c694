#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class SeasonHuntProgressWidget;

/// The main menu's tile of the hunts: the season's token, its bar and the way into the ladder while a season has data;
/// else the word hunt in its place.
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
    /// The tile's face when no season has data.
    Ref<SceneObject> _wordHuntRoot;
};

}  // namespace Brantel::Vovezur
