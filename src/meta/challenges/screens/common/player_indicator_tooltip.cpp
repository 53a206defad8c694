/*
 * A single tooltip is reused for different markers: it remembers the player it shows, and each
 * call either closes it or refills it and moves it to the given root before it turns visible.
 */
#include "meta/challenges/screens/common/player_indicator_tooltip.h"

#include <string>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/progress_tracker.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(PlayerIndicatorTooltip) {
    FIELD(_nameText);
    FIELD(_scoreText);
}

void PlayerIndicatorTooltip::ToggleToolTip(const Shared<ChallengeMetaPlayer>& player, const Ref<SceneObject>& root) {
    if (!player) return;
    // Compared by uid, not by pointer, so another object for the same player still closes the
    // tooltip.
    if (_player && _player->uid == player->uid) {
        Hide();
        return;
    }
    _player = player;
    if (player->IsMe) {
        _nameText->SetKey(MyScoreKey);
    } else {
        const std::string name = LocalizationHelper::GetMetaPlayerName(*player);
        // The lambda owns a copy of the name, so it stays valid after this call returns.
        _nameText->SetText([name] { return name; });
    }
    _scoreText->SetText(AppManagers::Localization().FormatNumber(player->Score));
    if (root) GetTransform().SetPosition(root->GetTransform().Position());
    GetObject().SetActive(true);
}

void PlayerIndicatorTooltip::Hide() {
    // Forgetting the player lets the next tap on the same marker open the tooltip again instead of
    // counting as a closing tap.
    _player = nullptr;
    GetObject().SetActive(false);
}

}  // namespace Brantel::Vovezur
