#include "meta/challenges/screens/popups/challenge_popups.h"

#include <algorithm>
#include <cmath>

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/challenge_color_schemas.h"
#include "meta/challenges/screens/schemas/event_sunset_widget.h"
#include "meta/challenges/screens/travel/challenge_travel_widgets.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/menu/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeCompletedPopup) {
    FIELD(_mainImageLoader, OptionalReference());
    FIELD(_challengeTravelWidget, OptionalReference());
}

// Completed

void ChallengeCompletedPopup::OnPrepare(ChallengePopupStateInfo& stateInfo) {
    _challengeInstance = AppManagers::Challenges().GetChallenge(stateInfo.ChallengeId);
    Populate();
}

void ChallengeCompletedPopup::Populate() {
    if (!_challengeInstance) return;
    if (_mainImageLoader) _mainImageLoader->Request(ChallengeUIHelper::GetPopupIconId(*_challengeInstance));
    if (_challengeTravelWidget) {
        _challengeTravelWidget->Initialize(_challengeInstance, true, {});
        _challengeTravelWidget->UpdateVisuals(AppManagers::Challenges().Access().GetAccessState(*_challengeInstance));
    }
}

}  // namespace Brantel::Vovezur
