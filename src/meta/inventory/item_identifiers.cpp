/*
 * Turns "item.skin" texts into typed identifiers and compares them. The three FromID and FromId
 * calls share one cached parser and differ in the skin they supply when the text has no dot. The
 * FromIDs and FromIds calls take both parts as given and bypass the cache. Outfits and upgrades
 * compare with an empty skin and "default" as equal.
 */
#include "meta/inventory/item_identifiers.h"

#include <mutex>
#include <unordered_map>

#include "meta/inventory/boards/board_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterOutfitIdentifier) {
    FIELD(Character, "character");
    FIELD(Outfit, "outfit");
}

DESCRIBE(BoardUpgradeIdentifier) {
    FIELD(Board, "board");
    FIELD(Upgrade, "upgrade");
}

namespace {

// Lets the cache be searched with a string_view, so a hit builds no std::string; it needs the
// transparent equal_to as well.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// The same ids come again and again from game data, rewards and saves, so each text is split once. The caches only
/// grow: their entries are the ids that the data holds, a bounded set. The lock keeps a cache whole should a worker
/// parse an id; it costs less than the split it saves.
template <class Identifier>
Identifier Parse(std::string_view id, std::string_view skinIfAbsent) {
    // Each Identifier type has its own lock and cache. The key leaves out skinIfAbsent, so one
    // type must be parsed with the same fallback everywhere, or the first caller's choice would
    // stick.
    static std::mutex lock;
    static std::unordered_map<std::string, Identifier, TextHash, std::equal_to<>> cache;
    const std::scoped_lock guard(lock);
    if (const auto found = cache.find(id); found != cache.end()) return found->second;
    // Only the first dot splits: "a.b.c" gives item "a" and skin "b.c". "a" takes the fallback,
    // while "a." keeps an empty skin.
    const std::size_t dot = id.find(IItemSkinIdentifier::StringSeparator);
    const std::string_view skin = dot == std::string_view::npos ? skinIfAbsent : id.substr(dot + 1);
    return cache.emplace(std::string(id), Identifier(std::string(id.substr(0, dot)), std::string(skin))).first->second;
}

template <class Identifier>
bool AreSame(const Identifier& a, const Identifier& b) {
    // "a" with an empty skin equals "a" with "default", but item ids must match exactly.
    return a.ItemId() == b.ItemId() && (a.SkinId() == b.SkinId() || (a.IsDefault() && b.IsDefault()));
}

}  // namespace

std::string IItemSkinIdentifier::BuildString(std::string_view itemId, std::string_view skinId) {
    return fmt::format("{0}.{1}", itemId, skinId);
}

CharacterOutfitIdentifier CharacterOutfitIdentifier::FromIDs(std::string id, std::string outfitId) {
    return CharacterOutfitIdentifier(std::move(id), std::move(outfitId));
}

CharacterOutfitIdentifier CharacterOutfitIdentifier::FromID(std::string_view id) {
    return Parse<CharacterOutfitIdentifier>(id, DefaultCharacterOutfit);
}

CharacterOutfitIdentifier CharacterOutfitIdentifier::DefaultFromCharacter(std::string character) {
    return FromIDs(std::move(character), DefaultCharacterOutfit);
}

bool CharacterOutfitIdentifier::operator==(const CharacterOutfitIdentifier& other) const {
    return AreSame(*this, other);
}

BoardUpgradeIdentifier BoardUpgradeIdentifier::FromIDs(std::string id, std::string upgradeId) {
    return BoardUpgradeIdentifier(std::move(id), std::move(upgradeId));
}

BoardUpgradeIdentifier BoardUpgradeIdentifier::FromID(std::string_view id) {
    return Parse<BoardUpgradeIdentifier>(id, DefaultBoardUpgrade);
}

// "default" is never listed as an upgrade: the plain board gives the shared empty list.
std::vector<std::string> BoardUpgradeIdentifier::Upgrades() const {
    if (IsDefault()) return HoverboardConstants::NoUpgradesList;
    return {Upgrade};
}

bool BoardUpgradeIdentifier::operator==(const BoardUpgradeIdentifier& other) const {
    return AreSame(*this, other);
}

ItemSkinIdentifier ItemSkinIdentifier::FromIds(std::string id, std::string skinId) {
    return ItemSkinIdentifier(std::move(id), std::move(skinId));
}

// The empty fallback lets ToString write "a" back as "a", not as "a.default".
ItemSkinIdentifier ItemSkinIdentifier::FromId(std::string_view id) {
    return Parse<ItemSkinIdentifier>(id, "");
}

}  // namespace Brantel::Vovezur
