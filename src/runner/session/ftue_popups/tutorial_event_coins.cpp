/*
 * Fills the event coins popup and keeps its close button wired. OnPrepare sets the texts, points
 * the timer at the end of the current season hunt and hooks the button up to go back. OnDisabled
 * takes the hook off again before the base class does its own work.
 */
#include "runner/session/ftue_popups/tutorial_event_coins.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/brantel_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(TutorialEventCoins) {
    FIELD(_headlineText);
    FIELD(infoText1);
    FIELD(infoText2);
    FIELD(infoText3);
    FIELD(_closeButton);
    FIELD(_timer);
}

void TutorialEventCoins::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    // Hands over a function rather than a finished string, so the translation is looked up when
    // the text calls it. The key is captured as a view, so it has to outlive the text; the class's
    // literals do.
    const auto byKey = [](std::string_view key) { return [key] { return Translate(key); }; };
    _headlineText->SetText(byKey(HeadlineKey));
    infoText1->SetText(byKey(InfoKey1));
    infoText2->SetText(byKey(InfoKey2));
    infoText3->SetText(byKey(InfoKey3));
    _timer->EnableAutomaticUpdate(false);
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // Out of a season hunt there is nothing to count down to: the season's end would be read from no season at all.
    _timer->GetObject().SetActive(season != nullptr);
    if (season) _timer->Init(season->TimeSlot.EndTime);
    // Clears an earlier handler first: prepared twice without being disabled in between, one tap
    // would otherwise go back two steps.
    _closeButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, [] { NavigationManager::Instance().GoBack(); });
}

void TutorialEventCoins::OnDisabled() {
    _closeButton->OnClick.RemoveAll(this);
    ComposedPopupSlice::OnDisabled();
}

}  // namespace Brantel::Vovezur
