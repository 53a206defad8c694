#pragma once

#include "ui/navigation/slice.h"

namespace Brantel {
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;

/// The place button while the player aims at the surface found, and the warning when the camera is too close.
class PhotoModeCharacterPlacementSlice final : public Slice {
private:
    DESCRIBED(PhotoModeCharacterPlacementSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void OnPlaceClick();
    void OnARPlacementTooClose(bool active);

    Ref<SimpleButton> _placeButton;
    Ref<SceneObject> _tooCloseWarningOverlay;
};

}  // namespace Brantel::Vovezur
