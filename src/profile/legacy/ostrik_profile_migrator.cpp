/*
 * Converts the earlier edition's save into a newly made profile. ToProfileModel checks for the
 * game data, lets a Conversion fill the models one area at a time, and then holds the finished
 * profile to the import bounds. The steps share the save, the game data and the profile and return
 * nothing, so a later step sees what an earlier one wrote: the rate prompt reads the run count
 * back, and the achievements read the word hunt's streak. Old ids are looked up in the mapping
 * tables, and an entry with no counterpart is passed over while the rest goes on.
 */
#include "profile/legacy/ostrik_profile_migrator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "identity/identity_model.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/missions/missions_data.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/shop_model.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/guid.h"
#include "platform/base/type.h"
#include "privacy/settings/settings_model.h"
#include "profile/legacy/imported_value_bounds.h"
#include "profile/legacy/ostrik_cloud_save.h"
#include "profile/legacy/ostrik_data_mappings.h"
#include "profile/profile_model.h"
#include "profile/stats/rate_app_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur::Migration {
namespace {

constexpr auto kCoinDoubler = "coin_doubler";
constexpr auto kWelcomePack = "hollin_welcomepack_01";
// A save that has this board unlocked is taken to have bought the welcome pack, which the save is
// not asked about in any other way.
constexpr auto kStarterPackBoard = "starterPackBoard01";
/// Its one unlocked outfit was stored as 0 where 1 was meant.
constexpr auto kCharacterWithShiftedOutfit = "pulen";
/// Each set held three missions, numbered from 1 across the sets.
constexpr int64_t kMissionsPerSet = 3;

/// The powerups whose upgrade levels are kept, in the order in which they are converted.
constexpr std::pair<const char*, const char*> kPowerupUpgrades[] = {{"jetpack", "jetpack"},
                                                                    {"supersneakers", "superSneakers"},
                                                                    {"coinmagnet", "magnet"},
                                                                    {"doubleMultiplier", "doubleScore"}};

const OstrikDataMappings& Mappings() {
    return OstrikDataMappings::Get();
}

/// Nothing for a value that the save holds out of range.
int ValueAt(const std::vector<int>& values, int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0;
}

// Gives 0 for a tier that the achievement lacks and for a null tier entry, so that callers can sum
// or compare goals without checks of their own.
int GoalOf(const AchievementData& achievement, int64_t tier) {
    if (tier < 0 || static_cast<size_t>(tier) >= achievement.Tiers.size()) return 0;
    const Shared<AchievementTierData>& data = achievement.Tiers[static_cast<size_t>(tier)];
    return data ? data->Goal : 0;
}

/// A tier outside the four that the edition had counts as the nearest.
int TierOf(const AwardProgress& award) {
    return std::clamp(static_cast<int>(award.ActiveTierType), 0, static_cast<int>(AwardTierType::Diamond));
}

// Keeps the first occurrence and the order of arrival. Item is deduced from both arguments, so a
// call that passes a string literal's pointer for a list of std::string has to name the type
// itself.
template <class Item>
void AppendUnlessThere(std::vector<Item>& items, const Item& item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

// Kept as 64 bits so that amounts are compared before they are narrowed to int, not after.
constexpr int64_t kMostOfInt = std::numeric_limits<int>::max();

/// Held to what a balance can be rather than added as stored: the two stored coin counts can sum past the largest
/// int, which would wrap to a debt, and a negative count would take away what the player had.
void AddCurrency(WalletModel& wallet, CurrencyType type, int64_t amount) {
    amount = ImportedValueBounds::Held(Format("balance of {0}", EnumName(type)), amount, 0, kMostOfInt);
    if (amount > 0) wallet.AddCurrency(type, static_cast<int>(amount), RewardOrigin::Default);
}

// One conversion of one save. It holds references only, so the save, the game data and the profile
// must outlive it, and Run is meant for a profile that is still fresh: the coin doubler, for one,
// is appended without a look at what the list holds.
class Conversion {
public:
    Conversion(const OstrikCloudSave& save, const VovezurGameData& gameData, ProfileModel& profile)
        : _save(save), _gameData(gameData), _profile(profile) {}

    // The order matters in two places. The total of runs must be set before the rate prompt is
    // worked out from it, and MigrateWordHunt must come before MigrateAchievements, which copies
    // the streak.
    void Run() {
        _profile.Identity->ProfileID = Guid::NewGuid().ToString();
        _profile.Settings->MusicEnabled = _save.MusicEnabled;
        _profile.Settings->SoundEnabled = _save.SoundEffectsEnabled;

        UserStatsModel& stats = *_profile.Stats;
        stats.SetDefaultHighScore(
            ImportedValueBounds::Held("high score", _save.HighScore, 0, ImportedValueBounds::MaxHighScore));
        stats.SetTotalRuns(static_cast<int>(ImportedValueBounds::Held(Format("{0}", EnumName(UserStatKind::TotalRuns)),
                                                                      _save.CompletedRunCount, 0, kMostOfInt)));
        // The save is asked only whether a purchase was made, so the count becomes 1 however many
        // there were.
        stats.SetUserStat(UserStatKind::TotalIAPs, _save.HasDoneIAPPurchase() ? 1 : 0);

        if (_save.HasDoubleCoinsUpgrade) MigrateCoinDoubler();
        _profile.Shop->FreeTokenBoxClaimed = _save.HasUserRecievedFreeTokenMysteryBox;
        // Counts on from the imported runs: with 40 runs behind the player, the prompt waits until
        // run 40 plus the postponing delay. Without this a long-time player would be measured from
        // the model's default instead.
        _profile.RateApp->AskAfterRunNumber =
            SaturatingCast<int>(stats.GetUserStat(UserStatKind::TotalRuns) + RateAppModel::RunsDelayWhenPostponing);
        if (_save.IsTutorialCompleted) {
            _profile.Tutorial->SkipTutorialOverride(TutorialID::FTUERun, AppCore::Time().UTCTime());
        }

        MigrateWordHunt();
        MigrateCurrency();
        MigratePowerupUpgrades();
        MigrateCharacters();
        MigrateBoards();
        MigrateMissions();
        MigrateAchievements();
        MigrateMysteryBoxesOpened();
        MigratePurhasedBundles();
    }

private:
    // Applies the doubler's modifiers as permanent upgrades and records the product as owned. The
    // two are independent: when the game data has no products or no such modifier, the purchase is
    // still recorded, so the player's ownership is not lost.
    void MigrateCoinDoubler() {
        if (_gameData.Products) {
            if (const Shared<ProductModifier> doubler =
                    _gameData.Products->GetProductModifier(UpgradesModel::kDoubleCoins)) {
                for (const Shared<ModifierData>& modifier : doubler->Modifiers) {
                    if (modifier) _profile.Upgrades->SetPermanentModifier(*modifier);
                }
            }
        }
        _profile.Wallet->OwnedOnlyBuyOnceProducts.emplace_back(kCoinDoubler);
    }

    void MigrateWordHunt() {
        _profile.WordHunt->CurrentStreak = _save.WordHuntWordsInRow;
        // Dated one day back, so that the imported streak does not mark today as already checked.
        _profile.WordHunt->LastCheckedDate = AppCore::Time().ClientUTCToday().AddDays(-1);
    }

    void MigrateCurrency() {
        WalletModel& wallet = *_profile.Wallet;
        // The cast widens the first operand, which makes the whole sum 64-bit. Two counts of
        // 1,500,000,000 give 3,000,000,000 here and reach AddCurrency unwrapped, to be held to the
        // largest int there.
        AddCurrency(wallet, CurrencyType::Coins, int64_t{_save.ObfuscatedCoins} + _save.ObfuscatedUnrewardedCoins);
        AddCurrency(wallet, CurrencyType::Keys, _save.ObfuscatedKeys);
        AddCurrency(wallet, CurrencyType::Hoverboards, _save.Powerups.GetOrDefault(OstrikDataMappings::HoverboardKey));
        AddCurrency(wallet, CurrencyType::HeadStarts,
                    _save.Powerups.GetOrDefault(OstrikDataMappings::Headstart2000Key));
        AddCurrency(wallet, CurrencyType::ScoreBoosters,
                    _save.Powerups.GetOrDefault(OstrikDataMappings::ScoreboosterKey));
        for (const auto& [character, count] : _save.CollectedCharacterTokens) {
            const CurrencyType* token = Mappings().CharacterTokenMapping.Find(character);
            if (!token) {
                Diagnostics::Warning("Failed to find currency type mapping for '" + character + "'");
                continue;
            }
            AddCurrency(wallet, *token, count);
        }
    }

    // Looks up each old powerup id and raises its new counterpart. A powerup that the save does
    // not list keeps the level that the model starts with.
    void MigratePowerupUpgrades() {
        for (const auto& [oldId, newId] : kPowerupUpgrades) {
            // The model keeps a level past the highest out.
            if (const int* level = _save.Upgrades.Find(oldId)) {
                _profile.Upgrades->UpgradePowerupLevel(newId, *level, RewardOrigin::Default);
            }
        }
    }

    void MigrateCharacters() {
        std::vector<std::string> unlocked = _save.UnlockedCharacters;
        // The bonus character goes into a copy, as the save is read-only, and only if it is not
        // there yet. From here on it is converted like any character that the save lists.
        if (_save.HasDoneIAPPurchase())
            AppendUnlessThere<std::string>(unlocked, OstrikDataMappings::PurchaseBonusCharacter);
        CharactersInventoryModel& characters = *_profile.Characters;
        for (const std::string& oldId : unlocked) {
            const std::string* newId = Mappings().CharacterIDMapping.Find(oldId);
            if (!newId) {
                Diagnostics::Warning("Failed to find character id mapping for '" + oldId + "'");
                continue;
            }
            const Shared<CharacterData> data =
                _gameData.Characters ? _gameData.Characters->GetCharacter(*newId) : nullptr;
            // MigrateCharacter reads the first outfit without a check, so a character with no
            // outfits has to be turned away here.
            if (!data || data->Outfits.empty()) {
                Diagnostics::Warning("Failed to find character data for '" + oldId + "'");
                continue;
            }
            std::vector<int> outfits = _save.UnlockedOutfits.GetOrDefault(oldId);
            const int selected = _save.SelectedOutfits.GetOrDefault(oldId);
            // Indexing the map creates a null entry for a new id, so this comes after the lookups
            // that can skip the character; otherwise a skipped one would leave a null behind. When
            // two old ids lead to one new id, the second finds the state of the first and adds to
            // it.
            Shared<OwnedCharacterState>& state = characters.OwnedCharacters[*newId];
            if (!state) {
                state = MakeShared<OwnedCharacterState>();
                state->ID = *newId;
            }
            // A stored list of just 0 becomes just 1. Left alone it would add nothing, since
            // MigrateCharacter grants outfit 0 to everyone, and the player would lose the outfit.
            // Must run before that call.
            if (oldId == kCharacterWithShiftedOutfit && outfits.size() == 1) outfits[0] = 1;
            MigrateCharacter(*data, *state, outfits, selected);
            // Compares old ids, and follows MigrateCharacter because that sets LastSelectedOutfit.
            // A current character that was skipped above, or is not in the list, leaves the
            // model's own selection in place.
            if (oldId == _save.CurrentCharacterId) {
                characters.SelectedCharacter = CharacterOutfitIdentifier(state->ID, state->LastSelectedOutfit);
            }
        }
    }

    // Turns outfit positions into outfit ids. With three outfits, a selection of 5 falls back to
    // the first, and stored positions 0, 2 and 7 give the first and the third: 0 is already
    // granted and 7 is out of range.
    static void MigrateCharacter(const CharacterData& data, OwnedCharacterState& state, const std::vector<int>& outfits,
                                 int selected) {
        const auto count = static_cast<int64_t>(data.Outfits.size());
        // Does no range check of its own; each caller passes 0 or a position already tested
        // against the count.
        const auto outfitId = [&](int64_t index) { return data.Outfits[static_cast<size_t>(index)]->ID; };
        state.LastSelectedOutfit = outfitId(selected >= 0 && selected < count ? selected : 0);
        AppendUnlessThere(state.OwnedOutfits, outfitId(0));
        for (const int index : outfits) {
            if (index >= 0 && index < count) AppendUnlessThere(state.OwnedOutfits, outfitId(index));
        }
    }

    void MigrateBoards() {
        BoardsInventoryModel& boards = *_profile.Boards;
        // An unmapped current board leaves the model's default selection as it is.
        if (const std::string* current = Mappings().BoardIDMapping.Find(_save.CurrentBoardId)) {
            boards.SelectedBoard = *current;
        }
        for (const std::string& oldId : _save.UnlockedBoards) {
            const std::string* newId = Mappings().BoardIDMapping.Find(oldId);
            if (!newId) {
                Diagnostics::Warning("Failed to find board id mapping for " + oldId);
                continue;
            }
            if (!_gameData.Boards || !_gameData.Boards->GetBoard(*newId)) {
                Diagnostics::Warning("Failed to find board data for '" + oldId + "'");
                continue;
            }
            // As with the characters, the slot is made only once the board is known to the game
            // data, so no null entry stays in the map.
            Shared<OwnedBoardEntry>& entry = boards.OwnedBoards[*newId];
            if (!entry) {
                entry = MakeShared<OwnedBoardEntry>();
                entry->ID = *newId;
            }
            MigrateBoard(*entry, _save.BoardThemeData.Find(oldId), Mappings().BoardThemeSpecialMappings.Find(oldId));
        }
    }

    // Records the owned themes of one board as upgrades, with the active flag as the value. The
    // board's own special mapping is asked first and the general one only if that has no answer,
    // so a theme id can mean something else on a particular board. A board with no theme data has
    // nothing to convert.
    static void MigrateBoard(OwnedBoardEntry& entry, const BoardThemeLevels* themes,
                             const OstrikDataMappings::IdMap* specialThemes) {
        if (!themes) return;
        for (const auto& [themeId, theme] : *themes) {
            if (!theme.IsOwned) continue;
            const std::string* upgrade = specialThemes ? specialThemes->Find(themeId) : nullptr;
            if (!upgrade) upgrade = Mappings().BoardThemeMapping.Find(themeId);
            if (!upgrade) {
                Diagnostics::Warning("Failed to find board theme id mapping for " + themeId);
                continue;
            }
            entry.OwnedUpgrades.Set(*upgrade, theme.IsActive);
        }
    }

    // Moves the player to the set that the completed count points to and rebuilds the active
    // missions from the stored progress. A profile that is already in a later set is left wholly
    // untouched, its active missions included.
    void MigrateMissions() {
        MissionsModel& missions = *_profile.Missions;
        // Counts of 0 and 1 both give set 0, and 5 gives set 4. The subtraction is done in 64 bits
        // so that the lowest int cannot overflow.
        int64_t set = std::max<int64_t>(int64_t{_save.MissionSetCompletedCount} - 1, 0);
        if (missions.CurrentMissionSet > set) return;
        missions.CurrentMissionSet = SaturatingCast<int>(set);
        missions.ActiveMissions.clear();

        // Only for the numbers below: past the story, the repeatable sets come round again.
        const auto story = _gameData.Missions ? static_cast<int64_t>(_gameData.Missions->StorySets.size()) : 0;
        const auto repeatable =
            _gameData.Missions ? static_cast<int64_t>(_gameData.Missions->RepeatableSets.size()) : 0;
        // With 10 story sets and 5 repeatable ones, set 12 becomes (12 - 10) % 5 = 2.
        // CurrentMissionSet was stored above and keeps 12. The test for repeatable sets also
        // prevents a division by zero.
        if (set > story && repeatable > 0) set = (set - story) % repeatable;

        const std::vector<int>& notMigrated = Mappings().MissionsNotMigrated;
        for (size_t index = 0; index < _save.CurrentMissionProgress.size(); ++index) {
            const int progress = _save.CurrentMissionProgress[index];
            // Set 2 holds missions 7, 8 and 9: at index 1 the number is 2 * 3 + 1 + 1 = 8. These
            // are the numbers that MissionsNotMigrated lists.
            const int64_t number = set * kMissionsPerSet + static_cast<int64_t>(index) + 1;
            auto mission = MakeShared<MissionEntry>();
            mission->ClaimedProgress = progress;
            // A mission on the list starts again from 0, while ClaimedProgress keeps the stored
            // figure in either case.
            mission->Progress = std::ranges::find(notMigrated, number) != notMigrated.end() ? 0 : progress;
            missions.ActiveMissions.push_back(std::move(mission));
        }
    }

    // Carries over tier and progress for each award that has a mapped achievement in the game
    // data; others are passed over without a warning. Progress already in the model is never
    // lowered.
    void MigrateAchievements() {
        for (const auto& [awardId, award] : _save.AwardsProgress) {
            const std::string* achievementId = Mappings().AchievementIdMapping.Find(awardId);
            const Shared<AchievementData> data =
                achievementId && _gameData.Achievements ? _gameData.Achievements->GetData(*achievementId) : nullptr;
            if (!data || !award) continue;
            // Comes before the tier comparison below, so the trophies are granted even when the
            // achievement's state is already further along and is skipped.
            if (*achievementId == "TrophySet1" || *achievementId == "TrophySet2") MigrateTrophies(*award);

            Shared<AchievementState> state = _profile.Achievements->GetByType(*achievementId);
            if (!state) {
                state = MakeShared<AchievementState>();
                state->Type = *achievementId;
                _profile.Achievements->Achievements.push_back(state);
            }
            const int tier = TierOf(*award);
            if (state->Tier > tier) continue;
            // A finished award moves on to the next tier: finished at tier 3 is stored as 4, one
            // past the last of the four.
            state->Tier = tier + (award->CurrentActiveAwardState == OstrikDataMappings::AwardFinished ? 1 : 0);
            const int progress = *achievementId == "CompleteDailyInRow" ? _profile.WordHunt->CurrentStreak
                                                                        : GetAchievementProgress(*data, *award);
            state->Progress = std::max(state->Progress, progress);
        }
    }

    // A tier whose goal was reached counts as exactly its goal. Otherwise the statistic decides.
    // Take goals of 10, 50 and 100 and tier 2: an achievement that keeps its progress shows a
    // statistic of 70 as 70, and one of 30 as 50, the goal already passed. One that starts over at
    // each tier shows 70 - 10 - 50 = 10, and 30 as 0 rather than -30.
    int GetAchievementProgress(const AchievementData& data, const AwardProgress& award) const {
        const int tier = TierOf(award);
        if (award.CurrentActiveAwardState == OstrikDataMappings::AwardCollectible ||
            award.CurrentActiveAwardState == OstrikDataMappings::AwardFinished) {
            return GoalOf(data, tier);
        }
        const Stat* stat = Mappings().StatMapping.Find(data.Type);
        if (!stat) return 0;
        // The statistic's enumerator doubles as its position in the stored list, so renumbering
        // Stat would read other values.
        int64_t value = ValueAt(_save.StatValues, static_cast<int64_t>(*stat));
        int64_t previousGoal = tier > 0 ? GoalOf(data, tier - 1) : 0;
        if (!data.KeepsProgressBetweenTiers()) {
            for (int lower = 0; lower < tier; ++lower)
                value -= GoalOf(data, lower);
            previousGoal = 0;
        }
        return SaturatingCast<int>(std::max(previousGoal, value));
    }

    // The offset is what the statistic stood at before this award, so only the gain counts: 7 with
    // an offset of 5 earns the trophy, 5 with 5 does not. Once the award is collectible, every
    // mapped trophy in it is granted whatever its gain.
    void MigrateTrophies(const AwardProgress& award) {
        for (const auto& [stat, offset] : award.StatOffset) {
            const std::string* trophy = Mappings().TrophyMapping.Find(stat);
            if (!trophy) continue;
            const int64_t earned = int64_t{ValueAt(_save.StatValues, static_cast<int64_t>(stat))} - offset;
            if (earned > 0 || award.CurrentActiveAwardState == OstrikDataMappings::AwardCollectible) {
                AppendUnlessThere(_profile.Trophies->TrophiesEarned, *trophy);
            }
        }
    }

    // Walks the mapping, not the save, so counts of boxes without a mapping are left out. A box
    // past the end of a shorter stored list keeps the wallet's default.
    void MigrateMysteryBoxesOpened() {
        for (const auto& [box, lootBoxId] : Mappings().MysteryBoxMapping) {
            const auto index = static_cast<size_t>(box);
            if (index < _save.MysteryBoxesOpened.size()) {
                const int64_t held = ImportedValueBounds::Held(Format("count of opened {0}", lootBoxId),
                                                               _save.MysteryBoxesOpened[index], 0, kMostOfInt);
                _profile.Wallet->LootBoxesOpened.Set(lootBoxId, static_cast<int>(held));
            }
        }
    }

    // Marks one-time products as bought so that they are owned in the new profile too. Only the
    // last bundle is stored, so every lower one is taken as bought with it.
    void MigratePurhasedBundles() {
        std::vector<std::string>& owned = _profile.Wallet->OwnedOnlyBuyOnceProducts;
        if (std::ranges::find(_save.UnlockedBoards, kStarterPackBoard) != _save.UnlockedBoards.end()) {
            AppendUnlessThere<std::string>(owned, kWelcomePack);
        }
        const std::vector<std::string>& packs = Mappings().ValuePacks;
        // A damaged tier past the five packs would read past the table.
        const auto last =
            std::min(static_cast<size_t>(std::max(static_cast<int>(_save.LastPurchasedBundle), 0)), packs.size());
        // Tier 3 adds packs[2], packs[1] and packs[0]; tier 0 adds none. The loop stops at 1
        // because an unsigned counter would wrap round below 0.
        for (size_t tier = last; tier >= 1; --tier) {
            AppendUnlessThere(owned, packs[tier - 1]);
        }
    }

    const OstrikCloudSave& _save;
    const VovezurGameData& _gameData;
    ProfileModel& _profile;
};

}  // namespace

// Throws before a profile is made when the game data is not loaded. Hold comes last so that it
// covers what all the steps wrote.
Shared<ProfileModel> OstrikProfileMigrator::ToProfileModel(const OstrikCloudSave& save) {
    const Shared<VovezurGameData>& gameData = GameDataManager::Instance().DataObject();
    if (!gameData) throw InvalidOperationException("The earlier edition's save is converted against the game data");
    auto profile = MakeShared<ProfileModel>();
    Conversion(save, *gameData, *profile).Run();
    ImportedValueBounds::Hold(*profile);
    return profile;
}

}  // namespace Brantel::Vovezur::Migration
