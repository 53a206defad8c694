/*
 * Keeps a menu button in step with the running main challenges. While enabled it listens to four
 * challenge events, and each of them leads to the same full `Refresh`, which picks the challenge
 * to show and remembers it for `Open`.
 */
#include "meta/challenges/screens/tab/challenge_menu_button.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeMenuButton) {
    FIELD(_visualsRoot);
    FIELD(_iconLoader);
    FIELD(_timer);
    FIELD(_badge);
    METHOD(Open);
}

void ChallengeMenuButton::OnEnabled() {
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnChallengeRefreshedByEvents.Add(this, &ChallengeMenuButton::Refresh);
    challenges.OnChallengeUpdated.Add(this, &ChallengeMenuButton::Refresh);
    challenges.OnChallengeRewardCollected.Add(this, &ChallengeMenuButton::Refresh);
    challenges.OnClearChallenge.Add(this, &ChallengeMenuButton::Refresh);
    // Events raised while the button was disabled were missed, so the state is read afresh here.
    Refresh();
}

void ChallengeMenuButton::OnDisabled() {
    // The managers can be gone before this component is disabled, and then there is nothing left
    // to unsubscribe from.
    if (!AppManagers::HasInstance()) return;
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnChallengeRefreshedByEvents.RemoveAll(this);
    challenges.OnChallengeUpdated.RemoveAll(this);
    challenges.OnChallengeRewardCollected.RemoveAll(this);
    challenges.OnClearChallenge.RemoveAll(this);
}

void ChallengeMenuButton::Refresh() {
    ChallengeManager& challenges = AppManagers::Challenges();
    std::vector<Shared<ChallengeInstanceData>> running = challenges.GetActiveMainChallenges();
    challenges.SortChallenges(running);
    // Sorting must come first, since only the front entry is shown: if B sorts ahead of A, the
    // button shows B and `Open` leads to B.
    _shown = running.empty() ? nullptr : running.front();
    // Only the visuals are switched. The component has to stay enabled, because `OnDisabled` drops
    // the subscriptions that bring the button back when a challenge starts.
    _visualsRoot->SetActive(_shown != nullptr);
    if (!_shown) return;
    _iconLoader->Request(ChallengeUIHelper::GetEventWidgetIconId(*_shown));
    _timer->Init(_shown->EndDate);
    _badge->SetActive(_shown->HasClaimableRewards() || _shown->HasUnclaimedEliteReward());
}

void ChallengeMenuButton::Open() {
    if (_shown) GameShortcut::Open(ShortcutLocation::ChallengePopup, {.Data = _shown->ChallengeID});
}

}  // namespace Brantel::Vovezur
