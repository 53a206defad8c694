/*
 * Gives scripts a readable snapshot of missions, the quest season, achievements and the views over
 * which mission notices appeared. The first three keys build their answer from the managers'
 * models on each read, and give null while there is no current profile. The quest key also reads
 * the season meter from the scene, so it mixes what the model holds with what the player sees. The
 * notices key is the exception: it keeps a tally between reads, fed by an event listener that its
 * first read installs.
 */
#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/screens/season_meter_widget.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/type.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "tests/play/registry.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// The active set: "missions.set", "missions.active.0.progress", and the multiplier that the sets give.
const StateKey kMissions("missions", []() -> nlohmann::json {
    // The order matters: Profiles() is asked only once the managers exist.
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    const Shared<MissionsModel>& model = AppManagers::Missions().Model();
    if (!model) return nullptr;
    nlohmann::json active = nlohmann::json::array();
    // The entries keep the model's order, so the index in a path such as "missions.active.0.goal"
    // is the mission's position in the active set.
    for (const Shared<MissionEntry>& entry : model->ActiveMissions) {
        active.push_back({{"target", EnumName(entry->Target)},
                          {"condition", EnumName(entry->Condition)},
                          {"progress", entry->Progress},
                          {"claimed", entry->ClaimedProgress},
                          {"goal", entry->Goal},
                          {"completed", entry->Completed},
                          {"completion", EnumName(entry->CompletionType)}});
    }
    // These answers come from the manager and are not worked out from the entries above, so a
    // script sees the same verdict as other callers of the manager.
    const MissionsManager& missions = AppManagers::Missions();
    return {{"set", model->CurrentMissionSet},
            {"active", active},
            {"completed", missions.IsActiveSetCompleted()},
            {"claimable", missions.IsActiveSetClaimable()},
            {"unclaimed", missions.UnclaimedCompletedMissions()},
            {"skipPrice", missions.GetMissionSkipCost().Value},
            {"multiplier", AppManagers::ScoreMultiplier().MissionSetMultiplier()},
            {"maxMultiplier", AppManagers::ScoreMultiplier().MaxMissionMultiplier()},
            {"visited", model->HasVisitedMissionsScreen}};
});

/// The season meter of an open quest board, as the player reads it: its number and the fill of its shown bar.
nlohmann::json SeasonMeter() {
    const Ref<SeasonMeterWidget> meter = World::FindFirst<SeasonMeterWidget>();
    // A meter that exists but is hidden counts as absent, so a script gets null for it rather than
    // numbers that the player can't see.
    if (!meter || !meter->GetObject().IsActiveInHierarchy() || !meter->ShownBar()) return nullptr;
    // A missing object or label gives an empty "value", while the fill and the group are still
    // reported. The label is found by its object's name, so renaming "amount" in the view would
    // empty this value without an error.
    const Ref<SceneObject> amount = meter->GetObject().FindDescendant("amount");
    const Ref<TextLabel> label = amount ? amount->GetComponent<TextLabel>() : nullptr;
    return {{"value", label ? label->Text() : std::string()},
            {"fill", meter->ShownBar()->ProgressBar->Value()},
            {"group", meter->CurrentGroupId()}};
}

/// The quest season: "quests.points", "quests.season", and by section "quests.sections.daily" with its set index,
/// paid refreshes, its objectives (as the board last sorted them) and how many of them are completed and claimed;
/// "quests.meter.value" while the board is open.
const StateKey kQuests("quests", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    QuestManager& quests = AppManagers::Quests();
    const Shared<QuestModel>& model = quests.Model();
    if (!model) return nullptr;
    // Taken once, so that the refresh check of each section and the season's own check use the
    // same moment.
    const DateTime now = AppCore::Time().UTCTime();
    nlohmann::json sections = nlohmann::json::object();
    for (const auto& [id, state] : model->QuestInstances) {
        nlohmann::json objectives = nlohmann::json::array();
        int completed = 0;
        int claimed = 0;
        for (const Shared<QuestObjectiveEntry>& entry : state->ActiveQuestSet->QuestObjectives) {
            // The two counts are independent, so a claimed objective that is also completed adds
            // to both. With three objectives, two completed and one of those claimed, "completed"
            // is 2 and "claimed" is 1.
            completed += entry->Completed() ? 1 : 0;
            claimed += entry->Claimed ? 1 : 0;
            objectives.push_back({{"target", EnumName(entry->Target)},
                                  {"condition", EnumName(entry->Condition)},
                                  {"progress", entry->CurrentProgress},
                                  {"goal", entry->Goal},
                                  {"points", entry->SeasonPoints},
                                  {"claimed", entry->Claimed}});
        }
        // The id of the quest instance becomes the key, which is what makes a path like
        // "quests.sections.daily.completed" work.
        sections[id] = {{"set", state->CurrentSetIndex},
                        {"refreshes", state->NumRefresh},
                        {"refreshAllowed", state->IsRefreshAllowed(now, PaidRefreshType::Either)},
                        {"refreshPrice", state->GetCurrentRefreshCost()},
                        {"start", state->ActiveQuestSet->StartTime.ToUnixSeconds()},
                        {"count", objectives.size()},
                        {"completed", completed},
                        {"claimed", claimed},
                        {"objectives", objectives}};
    }
    // The states follow the order of the model's rewards, so "quests.rungs.0" is the first of
    // them.
    nlohmann::json rungs = nlohmann::json::array();
    for (const Shared<ProgressRewardInstanceData>& rung : model->ProgressRewards) {
        rungs.push_back(EnumName(rung->State));
    }
    return {{"enabled", quests.Enabled()},
            {"access", quests.HasAccess()},
            {"season", model->GlobalTimeSlotId},
            {"active", model->IsActive(now)},
            {"points", model->ProgressPoints},
            {"sections", sections},
            {"rungs", rungs},
            {"meter", SeasonMeter()}};
});

/// By type: "achievements.OwnOutfits.tier" (the tier worked on, 4 when all are claimed), its progress and goal, and
/// whether its tier can be claimed; "achievements.claimable" counts those.
const StateKey kAchievements("achievements", []() -> nlohmann::json {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return nullptr;
    nlohmann::json all = nlohmann::json::object();
    int claimable = 0;
    for (const Shared<Achievement>& achievement : AppManagers::Achievements().AllAchievements()) {
        // The second test keeps an achievement that is finished as a whole from counting as
        // claimable, even if its tier still reads as completed.
        const bool canClaim = achievement->IsTierCompleted() && !achievement->IsAchievementCompleted();
        claimable += canClaim ? 1 : 0;
        all[achievement->Type()] = {{"tier", achievement->CurrentTier},
                                    {"progress", achievement->Progress},
                                    {"goal", achievement->Goal},
                                    {"claimable", canClaim}};
    }
    // The total lies beside the achievements in one object and is written last, so an achievement
    // whose type was "claimable" would be replaced by it.
    all["claimable"] = claimable;
    return all;
});

/// The views over which the notices of missions were shown: "missionNotices.ui_run_view". It counts from the first time
/// that a script reads it.
const StateKey kMissionNotices("missionNotices", []() -> nlohmann::json {
    // These are static because the listener outlives the call that adds it: its lambda goes on
    // writing to `shown`, and the address of `listener` is what it was registered with.
    static Object listener;
    static nlohmann::json shown = nlohmann::json::object();
    static bool listening = false;
    // The exchange sets the flag and returns its old value: false on the first read, which adds
    // the listener, and true afterwards. Without it each read would add another listener, and
    // after three reads one notice would count three times.
    if (!std::exchange(listening, true)) {
        // Only the missions' notices play the special sound.
        EventProvider::Audio_SpecialDropdown.AddListener(&listener, [] {
            // The view is looked up when the event arrives, so the notice is counted under the
            // view current at that time. Without a navigation manager it goes under "none".
            const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
            const std::string view = navigation ? navigation->CurrentViewId() : std::string("none");
            // A view not seen before starts from 0, so its first notice makes it 1 and its third
            // takes it from 2 to 3.
            shown[view] = shown.value(view, 0) + 1;
        });
    }
    // The first read gives an empty object, so a script has to read the key once before the
    // notices that it wants counted. Later reads don't reset the tally.
    return shown;
});

}  // namespace
}  // namespace Brantel::Testing
