/*
 * Ties a marker to one player and keeps that player for later. BuildWidget stores the player and
 * the callback and fills in picture and decoration; ToggleTooltip then hands the same player and
 * this marker's tooltip root to the callback, so the tooltip itself is shown elsewhere.
 */
#include "meta/challenges/screens/common/challenge_player_widget.h"

#include "core/assets/image_loaders.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengePlayerWidget) {
    FIELD(_imageLoaderWidget);
    FIELD(_tooltipRoot);
    FIELD(_decorationRoot, OptionalReference());
    FIELD(_decorationImageLoader, OptionalReference());
    METHOD(ToggleTooltip);
}

// The markers.

void ChallengePlayerWidget::BuildWidget(Shared<ChallengeMetaPlayer> player, TooltipAction showTooltip,
                                        const std::string& decorationImage) {
    _player = std::move(player);
    // Ends the picture load of an earlier player before ShowPlayer starts the new one, since a
    // marker can be built again.
    _imageLoaderWidget->ReleaseImageLoad();
    ShowPlayer();
    _tooltipRoot->SetActive(false);
    _onToolTip = std::move(showTooltip);
    ShowDecoration(decorationImage);
}

void ChallengePlayerWidget::OnEnabled() {
    // Enabling can come before BuildWidget, when there is no player yet.
    if (_player) ShowPlayer();
}

void ChallengePlayerWidget::ShowPlayer() {
    if (_player) _imageLoaderWidget->SetData(_player, true);
}

void ChallengePlayerWidget::ShowDecoration(const std::string& decorationImage) {
    if (!_decorationRoot) return;
    // Hiding the root keeps a rebuilt marker from showing its former decoration.
    if (decorationImage.empty() || !_decorationImageLoader) {
        _decorationRoot->SetActive(false);
        return;
    }
    _decorationRoot->SetActive(true);
    _decorationImageLoader->Request(decorationImage);
}

void ChallengePlayerWidget::ToggleTooltip() {
    if (_onToolTip) _onToolTip(_player, _tooltipRoot);
}

}  // namespace Brantel::Vovezur
