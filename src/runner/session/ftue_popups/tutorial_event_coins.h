/*
 * Declares a popup that is filled in OnPrepare and unhooks its close button in OnDisabled, with
 * its widgets held as references.
 */
#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BrantelButton;
class RichTextLocalized;
class UITimeUpdater;

/// Explains event coins, with the time left in the season hunt that they belong to.
class TutorialEventCoins final : public ComposedPopupSlice {
public:
    // These keys stay string literals because the text callbacks keep views of them; a key built
    // at run time would leave those views dangling.
    static constexpr auto HeadlineKey = "common.eventcoins.name";
    static constexpr auto InfoKey1 = "ui.eventCoins.aboutEventCoins_01";
    static constexpr auto InfoKey2 = "ui.eventCoins.aboutEventCoins_02";
    static constexpr auto InfoKey3 = "ui.eventCoins.aboutEventCoins_03";

protected:
    void OnPrepare() override;
    void OnDisabled() override;

private:
    DESCRIBED(TutorialEventCoins);

    Ref<RichTextLocalized> _headlineText;
    Ref<RichTextLocalized> infoText1;
    Ref<RichTextLocalized> infoText2;
    Ref<RichTextLocalized> infoText3;
    Ref<BrantelButton> _closeButton;
    Ref<UITimeUpdater> _timer;
};

}  // namespace Brantel::Vovezur
