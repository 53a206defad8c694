#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class LayoutElement;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class EventCoinsStoreButton;
class ImageLoader;
class ScrollListSnapping;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;
class WorldTourEventWidget;
struct ChallengeInstanceData;
struct ChallengeUiCategory;
struct CityEntry;

/// Opens the world tour, and with an id that challenge's popup once the list is shown.
struct WorldTourStateInfo : StateInfo {
    std::string AutoSelectChallengeId;
};

/// A header of the world tour's list: its label and sub-label.
class WorldTourCategoryWidget : public Component {
public:
    virtual void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty);

protected:
    Ref<TextLabel> _labelText;
    Ref<TextLabel> _subLabelText;
    Shared<ChallengeUiCategory> _category;

private:
    DESCRIBED(WorldTourCategoryWidget);
};

/// The season's header: the featured city, the time left in the season, and the event-coins store.
class WorldTourHeaderWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) override;
    void OpenInfo();
    void OpenEventCoinsStore();

private:
    DESCRIBED(WorldTourHeaderWidget);

    Ref<TextLabel> _cityNameText;
    Ref<UITimeUpdater> _seasonTimer;
    Ref<EventCoinsStoreButton> _eventCoinsStoreButton;
    Ref<SceneObject> _seasonTimerContainer;
    Ref<LayoutElement> _layoutElement;
    float _seasonTimerHeight = 0;
};

/// A section's header, or its text when it has no challenge.
class WorldTourSectionWidget final : public WorldTourCategoryWidget {
public:
    void Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) override;

private:
    DESCRIBED(WorldTourSectionWidget);

    Ref<SceneObject> _emptySectionContainer;
    Ref<TextLabel> _emptySectionText;
    Ref<LayoutElement> _layoutElement;
    float _emptySectionAddedHeight = 0;
};

/// Shown once the season has ended: a newer build brings the next.
class WorldTourNoSeasonSectionWidget final : public Component {
public:
    void Initialize() {}
    void Clear() {}
    void OpenStore();

private:
    DESCRIBED(WorldTourNoSeasonSectionWidget);
};

/// What both kinds of event widget show: the challenge's picture, title and timer.
class SharedWorldTourEventWidget : public Component {
public:
    virtual void Initialize(Shared<ChallengeInstanceData> instance) = 0;
    const Shared<ChallengeInstanceData>& Instance() const { return _instance; }
    std::string GetLocalizedTitle() const;

protected:
    void UpdateIcon();
    void UpdateTitle();

    Ref<ImageLoader> _challengeImageLoader;
    Ref<TextLabel> _titleText;
    Ref<UITimeUpdater> _timer;
    Shared<ChallengeInstanceData> _instance;

private:
    DESCRIBED(SharedWorldTourEventWidget);
};

/// A challenge that has not begun, counting down to its start.
class UpcomingWorldTourEventWidget final : public SharedWorldTourEventWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> instance) override;

private:
    DESCRIBED(UpcomingWorldTourEventWidget);
};

/// The world tour: the challenge game data's categories, each a header and a widget per visible challenge, rebuilt
/// whenever the challenges change. It keeps its scroll position for a minute.
class WorldTourSlice final : public Slice {
public:
    static constexpr int SecondsToStoreScroll = 60;

    void Refresh();
    void ViewFullyShown() override;
    void PrepareHide() override;

    const std::vector<Ref<SharedWorldTourEventWidget>>& EventWidgets() const { return _eventWidgets; }

private:
    DESCRIBED(WorldTourSlice);

    void OnPrepare() override;
    void ClearContent();
    void Unsubscribe();
    Ref<WorldTourCategoryWidget> HeaderTemplateFor(const ChallengeUiCategory& category) const;

    Ref<WorldTourEventWidget> _eventWidgetTemplate;
    Ref<WorldTourCategoryWidget> _seasonHeaderTemplate;
    Ref<WorldTourCategoryWidget> _sectionHeaderTemplate;
    Ref<WorldTourCategoryWidget> _upcomingSectionHeaderTemplate;
    Ref<WorldTourNoSeasonSectionWidget> _noSeasonSectionTemplate;
    Ref<UpcomingWorldTourEventWidget> _upcomingEventWidgetTemplate;
    Ref<Transform> _scrollContentParent;
    Ref<ScrollListSnapping> _scrollList;
    Ref<Transform> _tooltipContainer;

    std::vector<Ref<WorldTourCategoryWidget>> _categoryWidgets;
    std::vector<Ref<SharedWorldTourEventWidget>> _eventWidgets;
    Ref<WorldTourNoSeasonSectionWidget> _noSeasonSection;
    std::string _challengeToOpen;
    Ref<WorldTourEventWidget> _widgetToOpen;
    bool _subscribed = false;
};

/// The season's featured city, its token and when the season ends.
struct WelcomeCityPopupStateInfo : StateInfo {
    Shared<CityEntry> city;
    std::string tokenVisualsId;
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
    std::optional<int> _tooltipId;
};

}  // namespace Brantel::Vovezur
