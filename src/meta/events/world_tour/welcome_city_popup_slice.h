/*
 * Declares the popup that greets the player to a city, and the state info that tells it what to
 * show. OnPrepare fills the view from that info, and the two tooltip methods share ShowTooltip,
 * which remembers the tip it opened.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ImageLoader;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;
struct CityEntry;

/// The season's featured city, its token and when the season ends.
struct WelcomeCityPopupStateInfo : StateInfo {
    // May be null; OnPrepare then falls back on the featured or built-in city.
    Shared<CityEntry> city;
    std::string tokenVisualsId;
    // Read only while the season runs; after that the season's end view replaces the timer.
    DateTime endSeasonTime;
};

/// Welcomes the player to the season's featured city.
class WelcomeCityPopupSlice final : public ComposedPopupSliceOf<WelcomeCityPopupStateInfo> {
public:
    static constexpr auto WelcomeKey = "ui.seasonAndCityPopup.welcomeToCity";
    static constexpr auto TokensTooltipKey = "ui.seasonAndCityPopup.tooltipSeasonTokens";
    static constexpr auto EventCoinsTooltipKey = "ui.seasonAndCityPopup.tooltipEventcoins";

    void ShowTokensTooltip();
    void ShowEventCoinsTooltip();

private:
    DESCRIBED(WelcomeCityPopupSlice);

    void OnPrepare(WelcomeCityPopupStateInfo& info) override;
    void OnDestroyed() override;
    void ShowTooltip(std::string_view key, Ref<SceneObject> anchor);

    Ref<TextLabel> _headerText;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<ImageLoader> _cityIconImageLoader;
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _tokenButton;
    Ref<SceneObject> _eventCoinsButton;
    Ref<SceneObject> _timerRoot;
    Ref<SceneObject> _seasonEndRoot;
    // Empty until a tip is shown. Kept so that the tip can be hidden before the next one opens and
    // when the popup is destroyed.
    std::optional<int> _tooltipId;
};

}  // namespace Brantel::Vovezur
