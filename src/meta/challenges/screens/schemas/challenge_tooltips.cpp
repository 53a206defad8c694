/*
 * Fills the challenge tooltips and links them to their identifiers. The icon tooltip spreads a
 * list of info items over fixed slots. The themed tooltip asks its getter for a challenge when it
 * is initialised, takes that challenge's colours, and keeps it so that a later click opens the
 * same one.
 */
#include "meta/challenges/screens/schemas/challenge_tooltips.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/schemas/themed_challenge_tooltip_color_schema.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/shared.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/tooltips/tooltip_kind.h"
#include "ui/tooltips/tooltip_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeIconTooltipData) {}

DESCRIBE(ChallengeIconTooltip) {
    FIELD(_entryRoots);
    FIELD(_locales);
    FIELD(_loaders);
}

DESCRIBE_ENUM(ThemedChallengeType, None, Group, Instance);

DESCRIBE(ThemedChallengeGetter) {
    FIELD(_challengeType);
}

DESCRIBE(ThemedChallengeTooltip) {
    FIELD(_challengeGetter, OptionalReference());
    FIELD(_colorReceiver, OptionalReference());
}

Shared<ChallengeIconTooltipData> ChallengeIconTooltip::CreateData(std::vector<Shared<InfoPopupItemData>> items) {
    auto data = MakeShared<ChallengeIconTooltipData>();
    data->Data = std::move(items);
    return data;
}

// The three lists run in parallel: entry i of the roots, texts and loaders makes up one slot. The
// roots set the number of slots, and a shorter text or loader list merely leaves that part of a
// slot unfilled.
void ChallengeIconTooltip::OnInitialize(ChallengeIconTooltipData& data) {
    for (std::size_t i = 0; i < _entryRoots.size(); ++i) {
        // With three roots and two items, slots 0 and 1 show and slot 2 hides; with five items,
        // items 3 and 4 are never read. A null item hides its own slot, and later items do not
        // move up.
        const bool shown = i < data.Data.size() && data.Data[i];
        if (_entryRoots[i]) _entryRoots[i]->SetActive(shown);
        if (!shown) continue;
        const InfoPopupItemData& item = *data.Data[i];
        if (i < _loaders.size() && _loaders[i]) _loaders[i]->Request(item.Icon);
        if (i < _locales.size() && _locales[i]) _locales[i]->SetKey(item.TextKey);
    }
}

Shared<ChallengeInstanceData> ThemedChallengeGetter::GetChallengeToShow() const {
    switch (_challengeType) {
        case ThemedChallengeType::Instance:
            return AppManagers::Challenges().GetThemedChallengeNewInstance();
        case ThemedChallengeType::Group:
            // News about a group is judged against the current UTC time, so the answer can change
            // between calls.
            return AppManagers::Challenges().GetThemedChallengeNewGroup(AppCore::Time().UTCTime());
        case ThemedChallengeType::None:
            break;
    }
    return nullptr;
}

void ThemedChallengeTooltip::OnInitialize(GenericTooltipData& data) {
    GenericTooltip::OnInitialize(data);
    // A click brings no data with it, so the location is kept here for OnTooltipClicked.
    _tooltipLocation = data.Location;
    // Asked once per initialisation and assigned even when null, so a reused tooltip cannot keep
    // the challenge of its previous showing.
    _challenge = _challengeGetter ? _challengeGetter->GetChallengeToShow() : nullptr;
    if (!_challenge || !_colorReceiver) return;
    // A challenge without UI data keeps the tooltip's existing colours but is still opened by a
    // click.
    if (const auto ui = GameDataManager::Instance().Challenges()->GetChallengeUIByID(_challenge->ChallengeID)) {
        _colorReceiver->ApplySchema(ui->TooltipColorSchema);
    }
}

void ThemedChallengeTooltip::OnTooltipClicked() {
    // The base class handles the click only when there is no challenge; otherwise the shortcut
    // below replaces its behaviour.
    if (!_challenge) return GenericTooltip::OnTooltipClicked();
    GameShortcut::Open(ShortcutLocation::WorldTour, _challenge->ChallengeID);
    AppManagers::Tooltips().MarkAsSeen(_tooltipLocation, true);
}

namespace {

// Each constant pairs a tooltip identifier with the name of its content; the names must match that
// content exactly.
const TooltipKind kEliteChallengeTooltip(TooltipIdentifier::EliteChallenge, "challenge_elite_reminder_tooltip");
const TooltipKind kChallengeIconsTooltip(TooltipIdentifier::ChallengeIcons, "challenge_icons_tooltip");
const TooltipKind kThemedGroupTooltip(TooltipIdentifier::ThemedChallengeGroup, "challenge_themed_group_tooltip");
const TooltipKind kThemedChallengeTooltip(TooltipIdentifier::ThemedChallengeInstance, "challenge_themed_tooltip");

}  // namespace

}  // namespace Brantel::Vovezur
