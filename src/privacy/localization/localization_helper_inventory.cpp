/*
 * Builds the display texts and localization keys of characters, outfits and boards. Outfit and
 * board lookups go from ids through the game data to a key, and from there through the
 * localization manager to a text. The overloads that take an identifier branch on `IsDefault()`: a
 * default identifier uses the name of the character or board itself, any other the name of its
 * outfit or upgrade. Nothing is cached here, so a result follows the game data and the language
 * table of the moment.
 */
#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/item_identifiers.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

namespace LocalizationHelper {
namespace {

std::string Key(std::string_view localizationNamespace, std::string_view entry, std::string_view field) {
    return fmt::format("{}.{}.{}", localizationNamespace, entry, field);
}

// An empty key stands for "no text" and gives an empty string without a lookup, so the board
// functions can pass on a key they did not find.
std::string Translated(std::string_view key) {
    return key.empty() ? std::string() : AppManagers::Localization().GetString(key);
}

// Null for an unknown board, so callers have to check the result before reading from it.
Shared<BoardVariationData> FindVariation(std::string_view boardId, std::string_view upgradeId) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardId);
    return board ? board->GetVariation(upgradeId) : nullptr;
}

/// The character's name, with that of the outfit unless it is the default one.
std::string GetDisplayName(std::string_view characterId, std::string_view outfitId) {
    const std::string name = GetCharacterName(characterId);
    // An empty outfit id is treated like the default outfit: both give the bare character name.
    if (outfitId.empty() || outfitId == CharacterOutfitIdentifier::DefaultCharacterOutfit) return name;
    // The format's first argument is the character and its second the outfit; translations rely on
    // this order.
    return Format(GetCharacterOutfitFormat(), name, GetOutfitName(characterId, outfitId));
}

}  // namespace

// The outfit's own `Description` key wins. An outfit without one, or an outfit that is not found,
// gets a key built from the two ids. A missing outfit is reported to the crash reporter but does
// not stop the lookup, so the caller still receives whatever text that built key yields.
std::string GetOutfitName(std::string_view characterId, std::string_view outfitId) {
    const Shared<OutfitData> outfit = GameDataManager::Instance().Characters()->GetOutfit(characterId, outfitId);
    if (outfit && !outfit->Description.empty()) return Translated(outfit->Description);
    if (!outfit) {
        CrashReporter::LogVovezurException(
            fmt::format("Null outfitData, character id is: {}, outfit id is :{}", characterId, outfitId));
    }
    return AppManagers::Localization().GetString(NAMESPACE_CHARACTERS, characterId, outfitId);
}

std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId) {
    // The key leads to a translated format, which is then filled with the display name.
    return Format(Translated(Key(NAMESPACE_UI, ENTRY_UI_REWARD_DETAILS, FIELD_UNLOCK_CHARACTER)),
                  GetDisplayName(characterId, outfitId));
}

std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId) {
    return Format(GetCurrencyRewardSubtitle(type), LocalizationExtensions::ToFormattedNumber(missingTokens),
                  GetDisplayName(characterId, outfitId));
}

std::string GetKeyFromIdentifier(const CharacterOutfitIdentifier& identifier) {
    // Built from the identifier alone, without reading the game data. The default outfit puts
    // `FIELD_NAME` where another outfit puts its id.
    return fmt::format("{}.{}.{}", NAMESPACE_CHARACTERS, identifier.Character,
                       identifier.IsDefault() ? FIELD_NAME : identifier.Outfit);
}

std::string GetNameFromIdentifier(const CharacterOutfitIdentifier& identifier) {
    return identifier.IsDefault() ? GetCharacterName(identifier.Character)
                                  : GetOutfitName(identifier.Character, identifier.Outfit);
}

std::string GetBoardName(std::string_view boardId) {
    // Empty for a board that the game data lacks: a board that a newer game data has dropped, still named by a
    // player's profile, would otherwise throw and take the screen that names it down with it.
    const Shared<BoardVariationData> plain = FindVariation(boardId, HoverboardConstants::NoUpgrades);
    // The name is read from the variation without upgrades, so it is the same whichever upgrade
    // the caller is dealing with.
    return plain ? Translated(plain->BoardName) : std::string();
}

std::string GetBoardUpgradeName(std::string_view boardId, std::string_view upgradeId) {
    // The temporary shared pointer lives until the whole expression ends, so the raw pointer stays
    // valid during the call. Null is allowed and gives an empty name.
    return GetBoardPowerName(FindVariation(boardId, upgradeId).Get());
}

std::string GetBoardPowerName(const BoardVariationData* variation) {
    if (variation == nullptr) return {};
    // A variation's own name goes before the general name of its power, which serves as the
    // fallback.
    return variation->VariationName.empty() ? GetBoardPowerName(variation->PowerType)
                                            : Translated(variation->VariationName);
}

std::string GetBoardPowerName(HoverboardPowerType powerType) {
    return Translated(GetHoverboardPowerEntryLocalizedKey(powerType));
}

// The keys do not follow the enumerator names (`StayLow` gives `Lowrider`, and `DoubleJump` even
// lies under `common.boards`), so they are listed rather than derived. A power without a case
// gives an empty key, which `GetBoardPowerName` turns into an empty text.
std::string GetHoverboardPowerEntryLocalizedKey(HoverboardPowerType powerType) {
    switch (powerType) {
        case HoverboardPowerType::SuperJump:
            return "boards.defaultPowers.Jumper";
        case HoverboardPowerType::StayLow:
            return "boards.defaultPowers.Lowrider";
        case HoverboardPowerType::SuperSpeed:
            return "boards.defaultPowers.HighSpeed";
        case HoverboardPowerType::Speed:
            return "boards.defaultPowers.Speed";
        case HoverboardPowerType::DoubleJump:
            return "common.boards.doublejump";
        case HoverboardPowerType::SmoothDrift:
            return "boards.defaultPowers.Glider";
        case HoverboardPowerType::ZapSideways:
            return "boards.defaultPowers.Teleport";
        case HoverboardPowerType::Vanity:
            return "boards.defaultPowers.Vanity";
        default:
            return {};
    }
}

std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& identifier) {
    // The space is added unconditionally: when both names come back empty, the result is a single
    // space.
    return GetBoardName(identifier.Board) + " " + GetBoardUpgradeName(identifier.Board, identifier.Upgrade);
}

std::string GetKeyFromIdentifier(const BoardUpgradeIdentifier& identifier) {
    if (identifier.IsDefault()) return fmt::format("{}.{}.{}", NAMESPACE_BOARDS, identifier.Board, FIELD_NAME);
    const Shared<BoardVariationData> variation = FindVariation(identifier.Board, identifier.Upgrade);
    // This key depends on the power type only, while `GetNameFromIdentifier` prefers the
    // variation's own name when it has one. An upgrade that is not found gives an empty key.
    return variation ? GetHoverboardPowerEntryLocalizedKey(variation->PowerType) : std::string();
}

std::string GetNameFromIdentifier(const BoardUpgradeIdentifier& identifier) {
    return identifier.IsDefault() ? GetBoardName(identifier.Board)
                                  : GetBoardUpgradeName(identifier.Board, identifier.Upgrade);
}

}  // namespace LocalizationHelper

}  // namespace Brantel::Vovezur
