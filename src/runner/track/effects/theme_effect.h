#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Dresses the run for a city or a season. The character's effects controller makes one of each that the theme lists,
/// initialises it and updates it each frame.
class ThemeEffect : public Component {
    DESCRIBED(ThemeEffect);

public:
    /// `root` is the character's effects root.
    virtual void Initialize(Ref<Transform> root) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void UpdateEffect() = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Plays from the start of a run to its end.
    bool _runOnly = true;
    /// Stops in tunnels.
    bool _toggleable = false;
};

}  // namespace Brantel::Vovezur
