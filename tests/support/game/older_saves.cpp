/*
 * Builds save files in older layouts, and damages them. `BsonDocument` turns a `JsonDict` into
 * BSON by way of `Value`, which calls back for nested dictionaries and lists; `OstrikFile` puts a
 * header with a digest before the document it is given. `LegacyProfile` and `OstrikSave` give
 * sample trees, and `CutShort` and `FillWithNoise` spoil finished bytes.
 */
#include "tests/support/game/older_saves.h"

#include <random>

#include "libs/core/crypt/digests.h"

namespace Brantel::Testing::OlderSaves {
namespace {

constexpr uint8_t kDouble = 0x01;
constexpr uint8_t kString = 0x02;
constexpr uint8_t kDocument = 0x03;
constexpr uint8_t kArray = 0x04;
constexpr uint8_t kBoolean = 0x08;
constexpr uint8_t kNull = 0x0A;
constexpr uint8_t kInt32 = 0x10;
constexpr uint8_t kInt64 = 0x12;

// Lowest byte first, whatever the machine's own order: an `int32_t` of 20 becomes 14 00 00 00. `T`
// must be an integer type, as `make_unsigned_t` takes no floating point.
template <class T>
std::string LittleEndian(T value) {
    std::string bytes;
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t index = 0; index < sizeof(T); ++index) {
        bytes.push_back(static_cast<char>(bits & 0xFF));
        bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
    }
    return bytes;
}

// Gives the bytes of the value alone and sets `kind` to its type, which BSON puts ahead of the
// key. Declared here because it and `ListDocument` call each other.
std::string Value(const JsonValue& value, uint8_t& kind);

// BSON writes a list as a document whose keys are the positions "0", "1" and so on, in order.
std::string ListDocument(const JsonList& list) {
    std::string elements;
    int index = 0;
    for (const JsonValue& item : list) {
        uint8_t kind = 0;
        // Must be a statement of its own: inside the call below, `kind` could be read before
        // `Value` has set it, as C++ does not fix the order of arguments.
        std::string bytes = Value(item, kind);
        elements += BsonElement(kind, std::to_string(index++), bytes);
    }
    return BsonWrap(elements);
}

std::string Value(const JsonValue& value, uint8_t& kind) {
    if (value.IsNull()) {
        kind = kNull;
        return {};
    }
    if (const auto flag = value.AsBool()) {
        kind = kBoolean;
        return std::string(1, *flag ? '\1' : '\0');
    }
    if (const std::string* text = value.AsString()) {
        kind = kString;
        // The length counts the closing zero but not itself: "kite" gives 05 00 00 00, its four
        // letters and 00.
        return LittleEndian(static_cast<int32_t>(text->size() + 1)) + *text + '\0';
    }
    if (const Shared<JsonDict> dict = value.AsDict()) {
        kind = kDocument;
        return BsonDocument(*dict);
    }
    if (const Shared<JsonList> list = value.AsList()) {
        kind = kArray;
        return ListDocument(*list);
    }
    if (const auto integer = value.AsInteger()) {
        // The smaller type is taken where it fits: 98765 is written in four bytes, 2147483648 in
        // eight.
        if (std::in_range<int32_t>(*integer)) {
            kind = kInt32;
            return LittleEndian(static_cast<int32_t>(*integer));
        }
        kind = kInt64;
        return LittleEndian(*integer);
    }
    kind = kDouble;
    // The double goes through its bits because `LittleEndian` takes integers only. If `AsNumber`
    // gives nothing, 0 is written.
    return LittleEndian(std::bit_cast<uint64_t>(value.AsNumber().value_or(0)));
}

}  // namespace

// The zero byte ends the key, so a key must not contain one. The number 4 at position "0" of a
// list becomes 10 30 00 04 00 00 00.
std::string BsonElement(uint8_t kind, std::string_view key, std::string_view value) {
    return std::string(1, static_cast<char>(kind)) + std::string(key) + '\0' + std::string(value);
}

std::string BsonWrap(std::string_view elements) {
    // The length covers the whole document: its own four bytes and the closing zero make the 5.
    // One element of 7 bytes gives 12, an empty document 5.
    return LittleEndian(static_cast<int32_t>(elements.size() + 5)) + std::string(elements) + '\0';
}

std::string BsonDocument(const JsonDict& tree) {
    std::string elements;
    for (const auto& [key, value] : tree) {
        uint8_t kind = 0;
        std::string bytes = Value(value, kind);
        elements += BsonElement(kind, key, bytes);
    }
    return BsonWrap(elements);
}

// The digest covers `document` as passed in. Document bytes changed in the result no longer match
// it, while a document spoiled beforehand gets a digest that fits.
std::string OstrikFile(std::string_view document) {
    return LittleEndian(int32_t{20}) + Crypt::Sha1(document) + LittleEndian(int32_t{0}) + std::string(document);
}

// The player's state sits under `Profile`, with the settings beside it. The selected board,
// character and outfit are among the owned ones; keep that when changing the lists. `topRunState`
// is null, and the `default` board has no `ownedUpgrades`.
JsonDict LegacyProfile() {
    const JsonDict state{
        {"profileID", "7d1f4c2a-0b8e-4d55-9a61-3c2e8f0b1a77"},
        {"device", "courier-phone"},
        {"creationDate", "2019-04-02T10:00:00Z"},
        {"wallet",
         JsonDict{{"currencies", JsonDict{{"Coins", 4321}, {"Keys", 17}, {"Hoverboards", 3}}},
                  {"lootboxQueue",
                   JsonDict{{"unopenedLootboxes", JsonDict{{"Default", JsonList{JsonDict{{"lootboxId", "mystery_box"},
                                                                                         {"priority", 1},
                                                                                         {"origin", "Default"}}}}}}}}}},
        {"ownedOnlyBuyOnceProducts", JsonList{"hollin_coin_doubler_ios", "hollin_coin_doubler_android"}},
        {"lootBoxesOpened", JsonDict{{"mystery_box", 9}}},
        {"totalRuns", 64},
        {"totalIAPs", 1},
        {"totalTimeInRuns", 3600.9},
        {"highscore", 98765},
        {"IsFirstWelcome", true},
        {"ftuePopupsSeen", JsonList{"welcome"}},
        {"friendRuns", JsonDict{{"friend-1", 2}}},
        {"boardState",
         JsonDict{{"selectedBoard", "kite"},
                  {"ownedBoards", JsonList{JsonDict{{"id", "default"}},
                                           JsonDict{{"id", "kite"}, {"ownedUpgrades", JsonDict{{"deluxe", true}}}},
                                           JsonDict{{"id", ""}}}}}},
        {"characterState",
         JsonDict{
             {"selectedCharacter", JsonDict{{"character", "mibbet"}, {"outfit", "gala"}}},
             {"ownedCharacters", JsonList{JsonDict{{"id", "tavrin"}, {"ownedOutfits", JsonList{"default"}}},
                                          JsonDict{{"id", "mibbet"}, {"ownedOutfits", JsonList{"default", "gala"}}}}}}},
        {"missionState", JsonDict{{"currentMissionSet", 3},
                                  {"activeMissions", JsonList{JsonDict{{"missionGoal", 10}, {"missionProgress", 4}}}}}},
        {"achievementsState", JsonDict{{"achievements", JsonList{JsonDict{{"type", 3}, {"progress", 2}, {"tier", 1}},
                                                                 JsonDict{{"type", 26}, {"progress", 9}, {"tier", 3}}}},
                                       {"trophyCase", JsonDict{{"trophiesEarned", JsonList{"trophy.headphones"}}}}}},
        {"topRunState", nullptr},
        {"tutorialState", JsonDict{{"runTutorialCompleted", true},
                                   {"tutorialCompletionTime", "2019-04-02T10:05:00Z"},
                                   {"hoverboardAllowed", true}}},
        {"rateVovezurSkelversState", JsonDict{{"askAfterRunNumber", 80}}},
        {"upgradeState", JsonDict{{"powerupLevels", JsonDict{{"magnet", 3}}}}},
    };
    return JsonDict{{"Profile", state},
                    {"Region", "NZ"},
                    {"MusicEnabled", false},
                    {"SavedRemoteHash", "b1946ac92492d2347c6235b4d2611184"}};
}

// Unlike in `LegacyProfile`, progress and settings share the top level. The current character, its
// outfit 1 and the current board are among the unlocked ones. Values in lists such as
// `currentMissionProgress` have no names, so their order matters.
JsonDict OstrikSave() {
    return JsonDict{
        {"obfuscatedCoins", 2000},
        {"obfuscatedUnrewardedCoins", 500},
        {"obfuscatedKeys", 30},
        {"powerups", JsonDict{{"hoverboard", 4}, {"headstart2000", 2}}},
        {"upgrades", JsonDict{{"jetpack", 2}, {"coinmagnet", 3}}},
        {"unlockedCharacters", JsonList{"dirven", "jildet", "noSuchCourier"}},
        {"currentCharacterId", "dirven"},
        {"selectedOutfits", JsonDict{{"dirven", 1}}},
        {"unlockedOutfits", JsonDict{{"dirven", JsonList{1, 7}}}},
        {"collectedCharacterTokens", JsonDict{{"dirven", 3}, {"noSuchCourier", 2}}},
        {"unlockedBoards", JsonList{"normal", "tourBoard01"}},
        {"currentBoardId", "normal"},
        {"missionSetCompletedCount", 4},
        {"currentMissionProgress", JsonList{3, 0, 5}},
        {"highScore", 54321},
        {"completedRunCount", 77},
        {"awardsProgress",
         JsonDict{
             {"OWN_X_CHARACTERS", JsonDict{{"activeTierType", "Gold"}, {"currentActiveAwardState", "Finished"}}},
             {"COLLECT_OLD_TROPHY_ITEMS_MB", JsonDict{{"activeTierType", "Bronze"},
                                                      {"currentActiveAwardState", "Active"},
                                                      {"statOffset", JsonDict{{"Headphones", 1}, {"LpBlack", 0}}}}}}},
        {"statValues", JsonList{0, 0, 0, 0, 0, 0, 2, 0}},
        {"mysteryBoxesOpened", JsonList{5, 2, 1}},
        {"lastPurchasedBundle", "BundleTier2"},
        {"inAppConsumablePurchaseCount", 1},
        {"isTutorialCompleted", true},
        {"soundEffectsEnabled", true},
        {"musicEnabled", false},
        {"wordHuntWordsInRow", 4},
        {"managerData", JsonDict{{"country", "NZ"}}},
    };
}

// A `keep` past the end gives the bytes whole; 0 gives none.
std::string CutShort(std::string_view bytes, size_t keep) {
    return std::string(bytes.substr(0, keep));
}

// The length and the bytes before `from` stay as they are; a `from` at or past the end changes
// nothing. The same seed gives the same noise again, as the C++ standard fixes the output of
// `std::mt19937`.
std::string FillWithNoise(std::string_view bytes, size_t from, uint32_t seed) {
    std::string noisy(bytes);
    std::mt19937 random(seed);
    for (size_t index = from; index < noisy.size(); ++index) {
        noisy[index] = static_cast<char>(random() & 0xFF);
    }
    return noisy;
}

}  // namespace Brantel::Testing::OlderSaves
