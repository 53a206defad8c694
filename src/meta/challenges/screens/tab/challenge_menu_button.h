#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class ImageLoader;
class UITimeUpdater;
struct ChallengeInstanceData;

/// The main menu's way into the challenges: the first running main challenge's picture and time left, a badge while it
/// has something to claim, and a tap that opens its tab. Hidden while no challenge runs.
class ChallengeMenuButton final : public Component {
public:
    /// Bound to the button.
    void Open();
    void Refresh();
    const Shared<ChallengeInstanceData>& Shown() const { return _shown; }

private:
    DESCRIBED(ChallengeMenuButton);

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<SceneObject> _visualsRoot;
    Ref<ImageLoader> _iconLoader;
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _badge;
    Shared<ChallengeInstanceData> _shown;
};

}  // namespace Brantel::Vovezur
