/*
 * Explains the hunt and the event coins in one popup, and tells how long the season still runs or
 * that it has ended.
 */
#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class SeasonHuntTokenImageLoader;
class SeasonInfoWidget;
class UITimeUpdater;

/// How the hunt works, and how long the season lasts.
class SeasonHuntInfoPopup final : public ComposedPopupSlice {
public:
    // Text keys, a header and a description for each of the two tips.
    static constexpr auto HuntHeaderKey = "ui.common.seasonhunt";
    static constexpr auto HuntDescriptionKey = "ui.seasonHuntInfoPopup.seasonHunt_description";
    static constexpr auto EventCoinsHeaderKey = "common.eventcoins.name";
    static constexpr auto EventCoinsDescriptionKey = "ui.seasonHuntInfoPopup.eventCoins_description";

private:
    DESCRIBED(SeasonHuntInfoPopup);

    void OnPrepare() override;

    Ref<BaseLocalized> _headerText;
    // This loader and the token's are optional; the other references are used without a check and
    // must be set.
    Ref<ImageLoader> _cityImageLoader;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    /// The hunt's tip, then the event coins'.
    Ref<SeasonInfoWidget> _huntTip;
    Ref<SeasonInfoWidget> _eventCoinsTip;
    Ref<UITimeUpdater> _countdown;
    // OnPrepare activates one of these two roots and deactivates the other.
    Ref<SceneObject> _countdownRoot;
    Ref<SceneObject> _seasonEndedRoot;
};

}  // namespace Brantel::Vovezur
