/*
 * Holds what calendar tiles have in common: listening for taps and regular claims, one tooltip,
 * the stars and the state colours. OnCreated subscribes, and Dismiss unsubscribes, whether an
 * owner calls it early or OnDestroyed calls it at the end. ShowTooltipText keeps the id of the
 * tooltip it opens, and HideTooltips closes it by that id. What a tap or a claim does is left to
 * the derived tiles.
 */
#include "meta/events/calendars/screens/calendar_reward_tile.h"

#include <utility>

#include "app/app_managers.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/rewards/widgets/reward_text_widgets.h"
#include "platform/render/particles/particle_system.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel::Vovezur {

void CalendarRewardTile::OnCreated() {
    AppManagers::Calendars().OnRegularRewardClaimed.Add(this, &CalendarRewardTile::OnRegularRewardClaimed);
    _button->OnClick.Add(this, &CalendarRewardTile::OnClicked);
    _subscribed = true;
}

void CalendarRewardTile::OnDestroyed() {
    Dismiss();
}

void CalendarRewardTile::Dismiss() {
    // Only the first call after OnCreated does the work; the one from OnDestroyed returns here if
    // the tile was dismissed before.
    if (!std::exchange(_subscribed, false)) return;
    if (AppManagers::HasInstance()) AppManagers::Calendars().OnRegularRewardClaimed.RemoveAll(this);
    if (_button) _button->OnClick.RemoveAll(this);
}

void CalendarRewardTile::ShowTooltipText(const Ref<SceneObject>& anchor, std::string text) {
    if (text.empty()) return;
    // Each showing makes a tooltip of its own: without this, repeated taps would pile them up over the tile.
    HideTooltips();
    auto data = MakeShared<GenericRawTextTooltipData>();
    data->RawText = std::move(text);
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    _tooltipInstanceId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, anchor,
                                                                  _tooltipContainer ? _tooltipContainer : anchor, data);
}

void CalendarRewardTile::HideTooltips() {
    if (_tooltipInstanceId) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceId);
    // The id is cleared so that a later call does not try to hide the same tooltip again.
    _tooltipInstanceId.reset();
}

void CalendarRewardTile::ShowStars(bool show) {
    if (!_starsFx) return;
    _starsFx->SetActive(show);
    if (!_starsParticles) return;
    show ? _starsParticles->Play() : _starsParticles->Stop();
}

void CalendarRewardTile::ApplyColors(const Ref<SkinnedRewardWidgetColorReceiver>& receiver,
                                     const std::vector<Shared<SkinRewardColorData>>& colors, SkinState state) {
    if (colors.empty() || !receiver) return;
    // Null entries are left out. The pointers are borrowed from `colors`, which keeps the entries
    // alive during the call.
    std::vector<const StateColorData*> entries;
    for (const Shared<SkinRewardColorData>& entry : colors) {
        if (entry) entries.push_back(entry.Get());
    }
    receiver->ApplyStateColorData(entries, state);
}

}  // namespace Brantel::Vovezur
