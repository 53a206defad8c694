/*
 * Pairs five popup views with functions that build a state for them from the game's managers. The
 * state is built when the function is called, so it follows the profile and season of that moment.
 * Where the data is missing, the samples differ: one passes the gap on, one gives no state, and
 * others fall back to another product or to fixed amounts.
 */
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/screens/calendar_popup_slice.h"
#include "meta/events/calendars/screens/claim_missed_reward_slice.h"
#include "meta/events/season_hunt/screens/multiplier_upgrade_screens.h"
#include "meta/events/season_hunt/screens/season_popups.h"
#include "meta/events/season_hunt/screens/skip_season_tier_popup.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_manager.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/play/view_sample.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// The active calendar is passed on as it comes: without one, the view still gets a state, with no
// calendar in it.
const ViewSample kCalendar(ViewConfigIds::UiCalendarPopupView, []() -> Shared<StateInfo> {
    return MakeShared<CalendarStateInfo>(AppManagers::Calendars().GetActiveCalendar());
});

/// The first missed day of the active calendar, or its first day.
const ViewSample kMissedDay(ViewConfigIds::UiClaimCalendarRewardView, []() -> Shared<StateInfo> {
    CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> calendar = calendars.GetActiveCalendar();
    // Day 0 is read below, so a calendar without days gives no state, just as having no calendar
    // does.
    if (!calendar || calendar->DailyRewardStates.empty()) return nullptr;
    auto info = MakeShared<ClaimMissedRewardStateInfo>();
    info->CalendarInstanceData = calendar;
    // Index, rewards and price all describe day 0, so they have to change together.
    info->Index = 0;
    info->Rewards = CalendarManager::GetValidRewards(calendar->DailyRewardStates[0]->Rewards);
    info->SkipPrices = calendars.GetUnclaimedRewardCost(*calendar, 0);
    return info;
});

const ViewSample kSkipSeasonTier(ViewConfigIds::UiSkipSeasonTierView, []() -> Shared<StateInfo> {
    auto info = MakeShared<SkipSeasonTierPopupStateInfo>();
    info->SkipPrice = AppManagers::SeasonHunt().GetSkipTierPrice();
    // A plain pointer to the manager: the state does not own it and must not outlive it.
    info->SeasonHuntManager = &AppManagers::SeasonHunt();
    return info;
});

/// The season's token multiplier where the shop sells one, else the coin doubler.
const ViewSample kMultiplierUpgrade(ViewConfigIds::UiMultiplierUpgradePopupView, []() -> Shared<StateInfo> {
    const Shared<ProductDataCollection>& products = GameDataManager::Instance().Products();
    Shared<ProductData> product = products->GetProduct("token_multiplier_low");
    if (!product) product = products->GetProduct(ShopManager::DoubleCoinsProductId);
    // Both lookups may come back empty. The state is then still built, with no product and with
    // texts looked up under an empty name.
    auto info = MakeShared<MultiplierUpgradeStateInfo>();
    info->Product = product;
    info->HeaderText = AppManagers::Localization().GetString(product ? product->Name : std::string());
    info->ContentText = AppManagers::Localization().GetString(product ? product->Description : std::string());
    return info;
});

/// The popup that the last season's rule would open, or one with 120 event coins left where none was.
const ViewSample kSeasonOver(PopupOpeningSeasonOver::ViewId, []() -> Shared<StateInfo> {
    // A state built by the popup's own rule wins; the fixed one below is used only when that rule
    // gives none.
    if (Shared<UIPopupSeasonOverStateInfo> info = PopupOpeningSeasonOver::BuildStateInfo()) return info;
    auto info = MakeShared<UIPopupSeasonOverStateInfo>();
    // The balance and the listed reward must both say 120. The converted reward of 600 coins
    // stands for 5 coins to each event coin.
    info->EventCoinsBalance = 120;
    info->ConvertedReward = RewardItemData::Create(RewardType::Currency, RewardsManager::CoinsId, 600);
    info->IconId = AppManagers::Cities().GetCityIcon(AppManagers::Cities().GetFeaturedOrBuiltInCity());
    info->RewardsItemData = {RewardItemData::Create(RewardType::Currency, RewardsManager::EventCoinsId, 120)};
    // Claiming only goes back to the previous view; this handler grants nothing.
    info->OnClaim = [](Ref<Transform>) { NavigationManager::Instance().GoBack(); };
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
