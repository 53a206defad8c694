#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

class ScrollListSnapping;
class SharedWorldTourEventWidget;
class UpcomingWorldTourEventWidget;
class WorldTourCategoryWidget;
class WorldTourEventWidget;
class WorldTourNoSeasonSectionWidget;
struct ChallengeUiCategory;

/// Opens the world tour, and with an id that challenge's popup once the list is shown.
struct WorldTourStateInfo : StateInfo {
    std::string AutoSelectChallengeId;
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

}  // namespace Brantel::Vovezur
