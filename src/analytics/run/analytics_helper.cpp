/*
 * Gathers the figures of a run for analytics and answers questions about collectibles. Most
 * handlers pass a counter and an amount to AddToBoth, while points, speed and frame rate are
 * written to the current-run and total groups directly. HandleRevive opens a new run within the
 * same totals, and Reset starts everything again. The last two functions use the lists in the game
 * data and, for ownership, the current profile.
 */
#include "analytics/run/analytics_helper.h"

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/system_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/base/errors.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/character_info.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/collision/impact_frame_state.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/run_performance_tracker.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/route/route_generation_system.h"

namespace Brantel::Vovezur::Analytics {

// Created on the first call and kept until the program ends, so the figures carry over from run to
// run until Reset is called.
AnalyticsHelper& AnalyticsHelper::Instance() {
    static AnalyticsHelper instance;
    return instance;
}

void AnalyticsHelper::HandleHoverboardUsed() {
    AddToBoth(&RunStatsGroup::HoverboardsUsed, 1);
}

void AnalyticsHelper::HandleHoverboardHit() {
    AddToBoth(&RunStatsGroup::HoverboardHits, 1);
}

void AnalyticsHelper::HandleHeadstartUsed() {
    AddToBoth(&RunStatsGroup::HeadstartsUsed, 1);
}

void AnalyticsHelper::HandleScoreBoosterUsed() {
    AddToBoth(&RunStatsGroup::ScoreBoostersUsed, 1);
}

void AnalyticsHelper::HandleTokenCollected(int amount) {
    AddToBoth(&RunStatsGroup::TokensCollected, amount);
}

void AnalyticsHelper::HandleKeyCollected(int amount) {
    AddToBoth(&RunStatsGroup::KeysCollected, amount);
}

void AnalyticsHelper::HandleCoinsCollected(int coins) {
    AddToBoth(&RunStatsGroup::CoinsCollected, coins);
}

void AnalyticsHelper::HandleBoxCollected() {
    AddToBoth(&RunStatsGroup::BoxesCollected, 1);
}

void AnalyticsHelper::HandleLetterCollected() {
    AddToBoth(&RunStatsGroup::LettersCollected, 1);
}

void AnalyticsHelper::HandleTimeBoosterCollected() {
    AddToBoth(&RunStatsGroup::TimeBoostersCollected, 1);
}

void AnalyticsHelper::HandleStumble() {
    AddToBoth(&RunStatsGroup::StumbleCount, 1);
}

void AnalyticsHelper::AddRunTime(float seconds) {
    AddToBoth(&RunStatsGroup::RunTime, seconds);
}

void AnalyticsHelper::HandlePointsChanged() {
    const int64_t points = AppManagers::CoreRunner().RunSessionData().Points.Current.Value();
    // The session holds a running total, so only the gain since the last call belongs to the
    // current run. With a stored total of 500, a current run at 200 and a session now at 650, the
    // current run becomes 350 and the total 650. The total must be overwritten last, or the
    // difference would be zero.
    Stats.CurrentRunStats.Points += points - Stats.TotalRunStats.Points;
    Stats.TotalRunStats.Points = points;
}

// Any other choice raises neither revive counter but still starts a new run, whose finished event
// then counts as not yet sent.
void AnalyticsHelper::HandleRevive(ReviveChoiceType choice) {
    if (choice == ReviveChoiceType::Key) ++Stats.TotalKeyRevives;
    if (choice == ReviveChoiceType::Ad) ++Stats.TotalAdRevives;
    Stats.StartNewRun();
    HasSentRunFinishedEvent = false;
}

void AnalyticsHelper::Reset() {
    Stats.Reset();
    // Filled in after the reset, which would otherwise come after it and could discard the map.
    // Without the managers the challenge sets stay as the reset left them.
    if (AppManagers::HasInstance()) Stats.ChallengeSetsActive = AppManagers::Challenges().GetRunChallengeAnalyticsMap();
    HasSentRunFinishedEvent = false;
}

// Takes a snapshot in stages, and a missing object ends it there, leaving the later fields as they
// were. Without a motor nothing changes; without a chunk builder speed and frame rate are updated,
// but chunk, difficulty and obstacle are not.
void AnalyticsHelper::UpdateRunEndStats() {
    const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
    if (!characters || !characters->MainCharacter()) return;
    const Ref<CharacterMotor> motor = characters->MainCharacter()->Motor();
    if (!motor) return;
    // Only the z component counts as speed. It replaces the old value in both groups, being a
    // reading and not a sum.
    const int speed = SaturatingCast<int>(motor->Velocity.z);
    Stats.CurrentRunStats.RunSpeed = speed;
    Stats.TotalRunStats.RunSpeed = speed;

    const float fps = RunPerformanceTracker::Instance().AverageFps();
    Stats.CurrentRunStats.AvgFps = fps;
    Stats.TotalRunStats.AvgFps = fps;

    const Ref<RouteGenerationSystem> route = GetSystem<RouteGenerationSystem>();
    if (!route || !route->Context().ChunkBuilder) return;
    if (const Ref<Chunk> chunk = route->Context().ChunkBuilder->FindCurrentChunk(motor->WorldBodyCenterPosition())) {
        std::string name = chunk->ObjectName();
        const size_t bracket = name.find('(');
        // Cuts the name at its first bracket, so "Bridge(2)" is reported as "Bridge". A bracket in
        // first place is left alone, as cutting there would leave an empty name.
        if (bracket != std::string::npos && bracket > 0) name.resize(bracket);
        Stats.CurrentRunStats.CurrentChunk = std::move(name);
    }

    if (!AppManagers::Scenes().Current()) return;
    const Shared<DifficultyEnabledRunInfo> difficulty = DifficultyEnabledRunInfo::Current();
    Stats.CurrentRunStats.Difficulty = difficulty ? difficulty->CurrentDifficultyLevel : GameModeDifficultyLevel::None;

    const Ref<CharacterCollision> collision = motor->Collision();
    if (!collision) return;
    const Ref<IEntityProvider> entity = collision->ImpactFrame().GetCollisionEntityProvider();
    // Without an entity in the impact frame the field is emptied, so an obstacle from an earlier
    // update is not reported again.
    Stats.CurrentRunStats.EndObstacle = entity ? std::optional(entity->AnalyticsId()) : std::nullopt;
}

// Looks for an exact match in every group; the answer is also false while there is no general
// data.
bool AnalyticsHelper::IsInCollectiblesData(std::string_view id) {
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    if (!general) return false;
    for (const std::vector<std::string>& group : general->Collectibles) {
        for (const std::string& item : group) {
            if (item == id) return true;
        }
    }
    return false;
}

// The result has the same groups in the same order as the game data's list, so position alone
// tells which item a flag belongs to. For the groups {a.b, c} and {d}, with a.b and d owned, it is
// {"1", "0"} and {"1"}. No value means there is no general data, which differs from an empty list.
// A current profile must exist.
std::optional<std::vector<std::vector<std::string>>> AnalyticsHelper::GetOwnershipData() {
    const Shared<GeneralData>& general = GameDataManager::Instance().General();
    if (!general) return std::nullopt;
    const ProfileModel& profile = *AppManagers::Profiles().Current();
    std::vector<std::vector<std::string>> ownership;
    for (const std::vector<std::string>& group : general->Collectibles) {
        // Added before the items are read, so an empty group still takes its place and later
        // groups keep their index.
        std::vector<std::string>& owned = ownership.emplace_back();
        for (const std::string& id : group) {
            // A dot sends the id to the outfit lookup and its absence to the boards, so a board id
            // must not contain one.
            const bool isOutfit = id.find('.') != std::string::npos;
            const bool has = isOutfit ? profile.Characters->HasOutfit(CharacterOutfitIdentifier::FromID(id))
                                      : profile.Boards->IsOwned(id);
            owned.emplace_back(has ? "1" : "0");
        }
    }
    return ownership;
}

}  // namespace Brantel::Vovezur::Analytics
