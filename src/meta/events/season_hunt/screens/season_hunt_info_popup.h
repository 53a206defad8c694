#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;

/// How the hunt works, and how long the season lasts.
class SeasonHuntInfoPopup final : public ComposedPopupSlice {
private:
    DESCRIBED(SeasonHuntInfoPopup);

    void OnPrepare() override;

    Ref<BaseLocalized> _headerText;
    Ref<ImageLoader> _cityImageLoader;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<UITimeUpdater> _countdown;
    Ref<SceneObject> _countdownRoot;
    Ref<SceneObject> _seasonEndedRoot;
};

}  // namespace Brantel::Vovezur
