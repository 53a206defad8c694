#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/character_hunt_model.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/live/screens/daily_event_panel.h"
#include "meta/events/season_hunt/screens/event_coins_widgets.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/widgets/event_coins_mini_bar.h"
#include "meta/widgets/multiplier_icon.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/base/type.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/play/registry.h"
#include "ui/ui_manager.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

nlohmann::json CalendarState() {
    CalendarManager& calendars = AppManagers::Calendars();
    const Shared<CalendarInstanceData> active = calendars.GetActiveCalendar();
    if (!active) return nullptr;
    nlohmann::json days = nlohmann::json::array();
    for (const Shared<CalendarRewardStateData>& day : active->DailyRewardStates) {
        days.push_back(EnumName(day->Status));
    }
    return {{"id", active->CalendarID},
            {"start", active->StartTime.ToString("yyyy-MM-dd")},
            {"days", days},
            {"today", CalendarManager::GetDailyGiftIndex(active)},
            {"giftCollected", CalendarManager::IsDailyGiftCollected(active)},
            {"claimed", active->TotalRegularRewardsClaimed()},
            {"mega", EnumName(active->MegaRewardStatus)},
            {"look", active->UIData ? active->UIData->HeaderImage : std::string()},
            {"ads", active->WatchedAdsCount}};
}

nlohmann::json SeasonState() {
    const SeasonHuntManager& seasons = AppManagers::SeasonHunt();
    const Shared<SeasonHunt>& season = seasons.CurrentSeasonHunt();
    if (!season || !season->Data) return nullptr;
    const Shared<SeasonHuntTier> claimable = season->GetNextClaimableTier();
    int claimed = 0;
    for (const Shared<SeasonHuntTier>& tier : season->Tiers) {
        claimed += tier->IsMainRewardClaimed() ? 1 : 0;
    }
    return {{"id", season->ID()},
            {"token", season->TokenId()},
            {"expired", season->IsExpired()},
            {"tokens", season->CurrentTokens()},
            {"tier", season->CurrentTierIndex()},
            {"next", season->NextRewardTarget()},
            {"claimable", claimable ? claimable->TierIndex : -1},
            {"claimed", claimed},
            {"timeGated", season->ReachedTimeGate()},
            {"part", season->CurrentPartIndex()},
            {"spawnsTokens", seasons.ShouldSpawnTokens()},
            {"skipPrice", seasons.GetSkipTierPrice().Value}};
}

/// The live events happening at the last processing, in the data's order, and the daily event among them.
nlohmann::json LiveState() {
    const LiveEventsManager& events = AppManagers::LiveEvents();
    nlohmann::json happening = nlohmann::json::array();
    for (const auto& [id, instance] : events.GetEventsHappening()) {
        happening.push_back({{"id", id},
                             {"occurrence", instance.TimeSlot.Occurrence},
                             {"end", instance.TimeSlot.EndTime.ToString("yyyy-MM-dd HH:mm")}});
    }
    const LiveEventInstance* daily = events.GetActiveDailyEvent();
    return {{"count", happening.size()}, {"events", happening}, {"daily", daily ? daily->EventId : std::string()}};
}

/// The word of the day: "events.word.letters" the letters collected, "events.word.next" the one to pick up ("" once
/// the word is complete).
nlohmann::json WordState() {
    const WordHuntManager& hunt = AppManagers::WordHunt();
    const WordHuntInstanceData& instance = hunt.WordHuntInstance;
    const Shared<WordHuntModel>& model = AppManagers::Profiles().Current()->WordHunt;
    if (instance.CurrentWord.empty() || !model) return nullptr;
    const std::optional<char16_t> next = instance.GetCurrentLetter();
    return {{"word", instance.CurrentWord},
            {"index", instance.CurrentIndex},
            {"letters", model->CurrentLetterIndex},
            {"next", next ? std::string(1, static_cast<char>(*next)) : std::string()},
            {"complete", hunt.HasCompletedHunt()},
            {"streak", model->CurrentStreak},
            {"reward", instance.CurrentReward ? instance.CurrentReward->ID : std::string()},
            {"secondsLeft", instance.WordHuntTimeLeft()}};
}

/// The character that a live event hunts: "events.characterHunt.character", its position in the set and letters.
nlohmann::json CharacterHuntState() {
    const CharacterHuntManager& hunt = AppManagers::CharacterHunt();
    const Shared<CharacterHuntModel>& model = AppManagers::Profiles().Current()->CharacterHunt;
    if (hunt.GetCharacterSet().empty() || !model) return nullptr;
    const CharacterHuntInstanceData& instance = hunt.CharacterHuntInstance;
    return {{"event", hunt.CharacterHuntEventId()},
            {"set", hunt.GetCharacterSet()},
            {"character", instance.CurrentWord},
            {"position", model->CurrentWordIndex},
            {"letters", model->CurrentLetterIndex},
            {"complete", instance.HasCompletedHunt()},
            {"pending", model->PendingCharacterRewards.size()}};
}

/// What the calendar and the events show now: "events.calendar.days.2" is the third day's state,
/// "events.calendar.today" the place of today's gift, "events.season.tier" the number of the season's tiers unlocked,
/// "events.live.daily" the id of the daily event on now, "events.live.events.0.id" the first live event happening,
/// "events.calendars" the number of calendars that the player holds, "events.assigned" that of all ever given,
/// "events.city" the featured city, or the built-in one, and "events.calendar.look" the calendar's header picture.
const StateKey kEvents("events", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const Shared<CalendarModel>& model = AppManagers::Profiles().Current()->Calendar;
    return {{"now", AppCore::Time().UTCTime().ToString("yyyy-MM-dd HH:mm")},
            {"calendar", CalendarState()},
            {"season", SeasonState()},
            {"live", LiveState()},
            {"word", WordState()},
            {"characterHunt", CharacterHuntState()},
            {"city", AppManagers::Cities().GetFeaturedOrBuiltInCityId()},
            {"calendars", model ? model->CalendarInstances.Count() : 0},
            {"assigned", model ? model->AssignedCalendars.Count() : 0}};
});

/// The spotlight day's panel: "spotlight.board" is the board that stands alone on its turntable; null while no such
/// panel is open.
const StateKey kSpotlight("spotlight", []() -> nlohmann::json {
    if (!UIManager::Instance()) return nullptr;
    const Ref<BonusWednesdayPanel> panel = World::FindFirst<BonusWednesdayPanel>();
    if (!panel || !panel->GetObject().IsActiveInHierarchy()) return nullptr;
    return {{"board", panel->ShownBoardId()}};
});

/// The top bar's event-coins bar: "eventCoinsBar.shown", and "eventCoinsBar.lent" while a screen shows it in a place
/// of its own.
const StateKey kEventCoinsBar("eventCoinsBar", []() -> nlohmann::json {
    if (!UIManager::Instance()) return nullptr;
    const Ref<TopMenuBar> bar = UIManager::Instance()->TopBar().As<TopMenuBar>();
    const Ref<EventCoinsMiniBar> mini = bar ? bar->MiniBar() : nullptr;
    if (!mini) return nullptr;
    const Ref<Transform> parent = mini->GetTransform().Parent();
    const bool shown = mini->IsShown();
    return {{"shown", shown}, {"lent", shown && parent && parent->GetObject().Name() != "eventCoinsHome"}};
});

/// The top bar's multiplier icon: "topBarMultiplier.flying" while a gain flies to it, and "topBarMultiplier.badge"
/// while more than the mission sets adds to the multiplier.
const StateKey kTopBarMultiplier("topBarMultiplier", []() -> nlohmann::json {
    if (!UIManager::Instance()) return nullptr;
    const Ref<TopMenuBar> bar = UIManager::Instance()->TopBar().As<TopMenuBar>();
    const Ref<MultiplierIcon> icon = bar ? bar->Icon() : nullptr;
    if (!icon) return nullptr;
    const Ref<SceneObject> badge = icon->GetObject().FindDescendant("bonusBadge");
    return {{"flying", icon->IsFlying()}, {"badge", badge && badge->IsActiveSelf()}};
});

/// Whether the world tour's event-coins store button shows its lit colours; null while it is not shown.
const StateKey kEventCoinsStoreLit("eventCoinsStoreLit", []() -> nlohmann::json {
    if (!UIManager::Instance()) return nullptr;
    const Ref<EventCoinsStoreButton> button = World::FindFirst<EventCoinsStoreButton>();
    const Ref<SceneObject> face = button ? button->GetObject().Find("face") : nullptr;
    const Ref<Image> image = face ? face->GetComponent<Image>() : nullptr;
    const Shared<EventCoinsStoreColorSchema> schema =
        UIManager::Instance()->Schemas().Get<EventCoinsStoreColorSchema>(EventCoinsStoreButton::SchemaId);
    if (!image || !schema) return nullptr;
    return image->GetColor() == schema->BackgroundColor;
});

}  // namespace
}  // namespace Brantel::Testing
