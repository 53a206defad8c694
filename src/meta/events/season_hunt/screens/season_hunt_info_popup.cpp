/*
 * Fills the season's info popup as it is prepared: the featured city, the token, one tip for the
 * hunt and one for the event coins, then a countdown or the ended notice. That last choice is made
 * at each opening, from the season as it stands at that moment.
 */
#include "meta/events/season_hunt/screens/season_hunt_info_popup.h"

#include <string>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/screens/season_info_widget.h"
#include "meta/events/season_hunt/screens/season_popups.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntInfoPopup) {
    FIELD(_headerText);
    FIELD(_cityImageLoader, OptionalReference());
    FIELD(_tokenImageLoader, OptionalReference());
    FIELD(_huntTip);
    FIELD(_eventCoinsTip);
    FIELD(_countdown);
    FIELD(_countdownRoot);
    FIELD(_seasonEndedRoot);
}

namespace {

SeasonHuntManager& Seasons() {
    return AppManagers::SeasonHunt();
}

}  // namespace

void SeasonHuntInfoPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    ShowFeaturedCity(*_headerText, _cityImageLoader);
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    _huntTip->SetData(HuntHeaderKey, HuntDescriptionKey);
    _eventCoinsTip->SetData(EventCoinsHeaderKey, EventCoinsDescriptionKey);
    const Shared<SeasonHunt>& season = Seasons().CurrentSeasonHunt();
    // No season at all counts as ended, which also keeps the countdown below from reading a null
    // season.
    const bool ended = !season || season->IsExpired();
    // Both roots are set on each opening, so exactly one of them shows, whatever the opening
    // before left active.
    _countdownRoot->SetActive(!ended);
    _seasonEndedRoot->SetActive(ended);
    if (!ended) _countdown->Init(season->TimeSlot.EndTime);
}

}  // namespace Brantel::Vovezur
