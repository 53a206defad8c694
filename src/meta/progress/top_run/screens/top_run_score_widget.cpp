/*
 * Shows one row of the group's ranking with the week's best score, the medal and the multiplier
 * badge. A tap goes through the row's own handler to the callback that was set up, along with the
 * tooltip anchor. BuildWidget leaves medal and multiplier as they were, so a reused row needs
 * SetupMedal or ClearMedal, and SetupMultiplier, again.
 */
#include "meta/progress/top_run/screens/top_run_score_widget.h"

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/top_run/screens/top_run_medal_widget.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunScoreWidget) {
    FIELD(_medal);
    FIELD(_medalTooltipAnchor);
    FIELD(_multiplierTooltipAnchor);
    FIELD(_multiplierBadge);
    FIELD(_multiplierText);
    FIELD(_refreshOnEnable);
    METHOD(MultiplierClicked);
}

// Can be null, so BuildWidget and SetupMultiplier check it, while the click handlers hand it to
// the callback as it is.
Shared<TournamentMetaPlayer> TopRunScoreWidget::TournamentPlayer() const {
    return Player().As<TournamentMetaPlayer>();
}

void TopRunScoreWidget::BuildWidget(Shared<MetaPlayer> player, int position) {
    ScoreWidget::BuildWidget(player, position);
    if (const Shared<TournamentMetaPlayer> tournament = TournamentPlayer(); tournament && _playerScoreText) {
        // Set after the base class has built the row, so the week's score is what stays in the
        // label.
        _playerScoreText->SetValue(tournament->scores.current);
    }
}

void TopRunScoreWidget::SetupMedal(Shared<Sprite> sprite, PlayerCallback callback) {
    _medal->SetMedalSprite(std::move(sprite));
    // The listener captures the row and not a player, so a tap reports whoever the row shows by
    // then.
    _medal->SetMedalClickedListener([this] { MedalClicked(); });
    _medalClicked = std::move(callback);
}

void TopRunScoreWidget::ClearMedal() {
    _medal->SetMedalSprite(nullptr);
    _medal->RemoveMedalClickedListener();
    _medalClicked = nullptr;
}

void TopRunScoreWidget::SetupMultiplier(PlayerCallback callback) {
    // A row without a badge keeps no callback, so MultiplierClicked does nothing there.
    if (!_multiplierBadge) return;
    const Shared<TournamentMetaPlayer> player = TournamentPlayer();
    const int multiplier = player ? player->GetMultiplier() : 0;
    // 0 stands for a player whose record carries no readable multiplier, not for a multiplier: showing it would read
    // "x0", a multiplier that no player can have.
    _multiplierBadge->SetActive(multiplier > 0);
    _multiplierText->SetText(AppManagers::Localization().FormatString("ui.common.xmultiplier", multiplier));
    _multiplierClicked = std::move(callback);
}

void TopRunScoreWidget::MedalClicked() {
    if (_medalClicked) _medalClicked(TournamentPlayer(), _medalTooltipAnchor);
}

void TopRunScoreWidget::MultiplierClicked() {
    if (_multiplierClicked) _multiplierClicked(TournamentPlayer(), _multiplierTooltipAnchor);
}

void TopRunScoreWidget::CleanupElement() {
    if (_leftSlot) _leftSlot(*this);
}

void TopRunScoreWidget::OnEnabled() {
    ScoreWidget::OnEnabled();
    if (_refreshOnEnable) RefreshWidget();
}

}  // namespace Brantel::Vovezur
