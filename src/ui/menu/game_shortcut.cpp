#include "ui/navigation/game_shortcut.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "messaging/mailbox/screens/mailbox_state_info.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/events/calendars/screens/calendar_popup_slice.h"
#include "meta/events/season_hunt/screens/season_hunt_panel.h"
#include "meta/events/world_tour/world_tour_slice.h"
#include "meta/inventory/screens/item_panel_state_info.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/shop/screens/shop_state_info.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {

namespace {

/// Adds the state infos that a shortcut's data stands for.
using GetInfosFunc = void (*)(const std::string& data, NavigationContext& context);

struct Destination {
    ShortcutLocation location;
    const char* viewId;
    std::optional<int> tab = {};
    GetInfosFunc addInfos = nullptr;
};

/// The store tab scrolls to the product.
void GetShopInfo(const std::string& data, NavigationContext& context) {
    if (!data.empty()) context.Set(MakeShared<ShopStateInfo>(data, false));
}

/// The offers tab also buys or opens it.
void GetOfferInfo(const std::string& data, NavigationContext& context) {
    if (!data.empty()) context.Set(MakeShared<ShopStateInfo>(data, true));
}

void ClearHistoryContext(const std::string& /*data*/, NavigationContext& /*context*/) {
    NavigationManager::Instance().ClearAll();
}

/// The challenge that the data names, with its related one; an unknown id adds nothing.
template <bool AccessEnabled>
void GetChallengePopupInfo(const std::string& data, NavigationContext& context) {
    const ChallengeManager& challenges = AppManagers::Challenges();
    const Shared<ChallengeInstanceData> challenge = challenges.GetChallenge(data);
    if (!challenge) return;
    const Shared<ChallengeInstanceData> related = challenges.GetChallenge(challenge->RelatedChallenge);
    context.Set(ChallengeStateInfo::From(*challenge, related.Get(), AccessEnabled));
    context.Set(MakeShared<AnalyticsStateInfo>(challenge->ChallengeID));
}

/// "character.outfit"; without data the panel opens on its own choice.
void GetCharacterInfo(const std::string& data, NavigationContext& context) {
    if (!data.empty()) context.Set(ItemPanelStateInfo::ForCharacter(data));
}

/// "board.upgrade".
void GetBoardInfo(const std::string& data, NavigationContext& context) {
    if (!data.empty()) context.Set(ItemPanelStateInfo::ForBoard(data));
}

/// A tier number; an empty or other text gives no tier.
void GetTier(const std::string& data, NavigationContext& context) {
    int tier = -1;
    const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), tier);
    if (data.empty() || error != std::errc() || end != data.data() + data.size()) return;
    auto info = MakeShared<SeasonHuntPanelStateInfo>();
    info->AutoScrollTier = tier;
    context.Set(info);
}

/// The calendar that the data names; for an id that the player holds no calendar of, the popup closes itself.
void GetCalendarInfo(const std::string& data, NavigationContext& context) {
    context.Set(CalendarStateInfo::FromCalendarId(data));
}

/// The challenge whose popup opens once the list is shown.
void GetWorldTourData(const std::string& data, NavigationContext& context) {
    auto info = MakeShared<WorldTourStateInfo>();
    info->AutoSelectChallengeId = data;
    context.Set(info);
}

/// The mail that the data names opens over the list.
void GetMailData(const std::string& data, NavigationContext& context) {
    context.Set(MakeShared<MailboxNavigationStateInfo>(data));
}

using enum ShortcutLocation;

constexpr Destination kDestinations[] = {
    {SeasonHunt, ViewConfigIds::UiSeasonHuntView, {}, &GetTier},
    // The word-hunt view holds two tabs, the word and then the daily events: indices 2 and 1 would name a tab that
    // is not there, so the daily events' way in would open the word and the word's the daily events.
    {DailyEvents, ViewConfigIds::UiWordHuntView, 1},
    {WordHunt, ViewConfigIds::UiWordHuntView, 0},
    {MiniStore, ViewConfigIds::UiMiniStoreView},
    {WorldTour, ViewConfigIds::UiWorldTourView, {}, &GetWorldTourData},
    {ChallengePopup, ViewConfigIds::UiGenericChallengePopupView, {}, &GetChallengePopupInfo<true>},
    {ChallengePopup_NoAccess, ViewConfigIds::UiGenericChallengePopupView, {}, &GetChallengePopupInfo<false>},
    {Shop, ViewConfigIds::UiStoreView, 1, &GetShopInfo},
    {Offers, ViewConfigIds::UiStoreView, 0, &GetOfferInfo},
    {MainMenu, ViewConfigIds::UiMainMenuView, {}, &ClearHistoryContext},
    {Calendar, ViewConfigIds::UiCalendarPopupView, {}, &GetCalendarInfo},
    // The missions view holds the missions and then the achievements: index 1 would open the achievements.
    {Missions, ViewConfigIds::UiMissionsView, 0},
    {Characters, ViewConfigIds::UiCharactersPopupView, 0, &GetCharacterInfo},
    {Boards, ViewConfigIds::UiBoardsPopupView, 1, &GetBoardInfo},
    {TopRun, ViewConfigIds::UiTopRunAndLeaderboardsView},
    {MailBox, ViewConfigIds::UiMailboxView, {}, &GetMailData},
    {Quests, ViewConfigIds::UiQuestsView},
    {Achievements, ViewConfigIds::UiAchievementsView},
    {Collections, ViewConfigIds::UICollectionsMainView, 3},
};

}  // namespace

void GameShortcut::Open(ShortcutLocation location, const GameShortcutParams& given) {
    // Taken apart from the shared parameters, which every way out leaves cleared, before anything else can set them.
    const GameShortcutParams parameters = given;
    if (&given == &GameShortcutParams::Instance()) GameShortcutParams::Instance().Clean();
    if (location == ShortcutLocation::PhotoMode) {
        auto info = MakeShared<PhotoModeSceneInfo>();
        info->PlayerInfo = PlayerVisualInfo::FromCharacter(
            CharacterOutfitIdentifier::FromID(parameters.Data.empty() ? "tavrin" : parameters.Data));
        return SceneLoadingPhotoMode::LoadWithInfo(info);
    }
    const auto* destination = std::ranges::find(kDestinations, location, &Destination::location);
    if (destination == std::end(kDestinations)) return;

    const auto context = MakeShared<NavigationContext>(std::string_view(destination->viewId));
    if (parameters.RemoveCurrent) context->Set(RemoveCurrentFromStackStateInfo::Instance());
    if (destination->tab) context->Set(MakeShared<TabbedSliceStateInfo>(*destination->tab));
    if (destination->addInfos != nullptr) destination->addInfos(parameters.Data, *context);
    if (parameters.AutomaticOpening) context->Set(AutomaticallyOpenedStateInfo::Instance());
    context->Set(GameShortcutInfo::Instance());
    NavigationManager::Instance().QueueNavigation(context);
}

}  // namespace Brantel::Vovezur
