#pragma once

#include "meta/progress/leaderboards/screens/score_widget.h"
#include "platform/render/sprite.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class TopRunMedalWidget;
struct MetaPlayer;
struct TournamentMetaPlayer;

/// A player of the group: the row's colours, name, picture, the week's best, last week's medal and the multiplier.
class TopRunScoreWidget final : public ScoreWidget {
public:
    using PlayerCallback = std::function<void(const Shared<TournamentMetaPlayer>&, Ref<SceneObject> anchor)>;

    void BuildWidget(Shared<MetaPlayer> player, int position) override;
    void RefreshWidget() { RefreshImage(); }
    void SetupMedal(Shared<Sprite> sprite, PlayerCallback callback);
    void ClearMedal();
    void SetupMultiplier(PlayerCallback callback);
    void SetRefreshOnEnable(bool refresh) { _refreshOnEnable = refresh; }
    /// Told when the row leaves its slot of the list, after which it may show another player anywhere in it.
    void SetLeftSlotListener(std::function<void(const TopRunScoreWidget&)> listener) {
        _leftSlot = std::move(listener);
    }
    /// Whether a tooltip shown at this anchor points at this row's medal or multiplier.
    bool HoldsAnchor(const Ref<SceneObject>& anchor) const {
        return anchor && (anchor == _medalTooltipAnchor || anchor == _multiplierTooltipAnchor);
    }
    Shared<TournamentMetaPlayer> TournamentPlayer() const;
    /// Content binds it to the multiplier's badge.
    void MultiplierClicked();

private:
    DESCRIBED(TopRunScoreWidget);

    void OnEnabled() override;
    void CleanupElement() override;
    void MedalClicked();

    Ref<TopRunMedalWidget> _medal;
    Ref<SceneObject> _medalTooltipAnchor;
    Ref<SceneObject> _multiplierTooltipAnchor;
    Ref<SceneObject> _multiplierBadge;
    Ref<TextLabel> _multiplierText;
    bool _refreshOnEnable = false;
    PlayerCallback _medalClicked;
    PlayerCallback _multiplierClicked;
    std::function<void(const TopRunScoreWidget&)> _leftSlot;
};

}  // namespace Brantel::Vovezur
