/*
 * Sums the crew bonuses tied to a shop entry and shows how much of the total the player already
 * has. The shop manager supplies the bonus entries, the profile decides which are owned, and
 * RefreshSubBanner writes both numbers. It runs on a widget refresh and, while the widget is
 * enabled, on each score multiplier update.
 */
#include "meta/shop/screens/season_subheader_widget.h"

#include "app/app_managers.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/crew_bonus_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonSubheaderWidget) {
    FIELD(_subBannerRoot);
    FIELD(_ownedMultiplierText);
    FIELD(_totalMultiplierText);
}

// The season's headers.
bool SeasonSubheaderWidget::ShouldShowWidget(const ShopWidgetData& data) {
    // Uses the data passed in, since the answer may be wanted before the widget holds any of its
    // own.
    _bonusEntries = AppManagers::Shop().BonusEntriesForWidgetData(data);
    return !_bonusEntries.empty();
}

void SeasonSubheaderWidget::OnEnabled() {
    ShopWidget::OnEnabled();
    // Removing first keeps a single subscription even if the widget is enabled twice in a row.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &SeasonSubheaderWidget::RefreshSubBanner);
}

void SeasonSubheaderWidget::OnDisabled() {
    // On shutdown the managers may be gone before the widget is disabled.
    if (AppManagers::HasInstance()) AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    ShopWidget::OnDisabled();
}

void SeasonSubheaderWidget::RefreshWidget() {
    RefreshSubBanner();
}

// The id alone does not tell a character from a board, so both are tried. Without a profile
// nothing counts as owned.
bool SeasonSubheaderWidget::IsProductOwned(std::string_view crewId) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return false;
    return profile->Characters->HasOutfit(CharacterOutfitIdentifier::FromID(crewId)) ||
           profile->Boards->HasBoardUpgrade(BoardUpgradeIdentifier::FromID(crewId));
}

// Fetches the entries anew; without widget data the list is empty and the banner hides. Bonuses of
// 5, 3 and 2 with only the first owned give "+5" and "/10".
void SeasonSubheaderWidget::RefreshSubBanner() {
    _bonusEntries = _shopWidgetData ? AppManagers::Shop().BonusEntriesForWidgetData(*_shopWidgetData)
                                    : std::vector<Shared<CrewBonusEntryData>>();
    _subBannerRoot->SetActive(!_bonusEntries.empty());
    if (_bonusEntries.empty()) return;
    int64_t total = 0;
    int64_t owned = 0;
    for (const Shared<CrewBonusEntryData>& entry : _bonusEntries) {
        total += entry->Bonus;
        if (IsProductOwned(entry->CrewId)) owned += entry->Bonus;
    }
    LocalizationManager& localization = AppManagers::Localization();
    _ownedMultiplierText->SetText("+" + localization.FormatNumber(owned));
    _totalMultiplierText->SetText("/" + localization.FormatNumber(total));
}

}  // namespace Brantel::Vovezur
