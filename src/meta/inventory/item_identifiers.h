#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brantel::Vovezur {

/// One skin of one item, written "item.skin".
class IItemSkinIdentifier {
public:
    static constexpr char StringSeparator = '.';

    virtual ~IItemSkinIdentifier() = default;
    virtual const std::string& ItemId() const = 0;
    virtual const std::string& SkinId() const = 0;

    static std::string BuildString(std::string_view itemId, std::string_view skinId);
    /// The item alone when the skin is empty.
    std::string ToString() const { return SkinId().empty() ? ItemId() : BuildString(ItemId(), SkinId()); }
};

/// A character in an outfit. An empty outfit equals "default", though the two are written differently.
struct CharacterOutfitIdentifier final : IItemSkinIdentifier {
    static constexpr auto DefaultCharacterOutfit = "default";

    CharacterOutfitIdentifier() = default;
    explicit CharacterOutfitIdentifier(std::string character, std::string outfit = {})
        : Character(std::move(character)), Outfit(std::move(outfit)) {}

    static CharacterOutfitIdentifier None() { return {}; }
    static CharacterOutfitIdentifier FromIDs(std::string id, std::string outfitId);
    /// Splits at the first dot; without one the outfit is "default".
    static CharacterOutfitIdentifier FromID(std::string_view id);
    static CharacterOutfitIdentifier DefaultFromCharacter(std::string character);

    const std::string& ItemId() const override { return Character; }
    const std::string& SkinId() const override { return Outfit; }
    bool IsDefault() const { return Outfit.empty() || Outfit == DefaultCharacterOutfit; }
    bool operator==(const CharacterOutfitIdentifier& other) const;

    std::string Character;
    std::string Outfit;
};

/// A board with an upgrade, under the same rules.
struct BoardUpgradeIdentifier final : IItemSkinIdentifier {
    static constexpr auto DefaultBoardUpgrade = "default";

    BoardUpgradeIdentifier() = default;
    explicit BoardUpgradeIdentifier(std::string board, std::string upgrade = {})
        : Board(std::move(board)), Upgrade(std::move(upgrade)) {}

    static BoardUpgradeIdentifier None() { return {}; }
    static BoardUpgradeIdentifier FromIDs(std::string id, std::string upgradeId);
    static BoardUpgradeIdentifier FromID(std::string_view id);

    const std::string& ItemId() const override { return Board; }
    const std::string& SkinId() const override { return Upgrade; }
    bool IsDefault() const { return Upgrade.empty() || Upgrade == DefaultBoardUpgrade; }
    /// Empty for the plain board.
    std::vector<std::string> Upgrades() const;
    bool operator==(const BoardUpgradeIdentifier& other) const;

    std::string Board;
    std::string Upgrade;
};

/// A skin of either kind of item.
class ItemSkinIdentifier final : public IItemSkinIdentifier {
public:
    explicit ItemSkinIdentifier(std::string id, std::string skinId = {})
        : _itemId(std::move(id)), _skinId(std::move(skinId)) {}

    static ItemSkinIdentifier FromIds(std::string id, std::string skinId);
    /// Without a dot the skin is empty, which here is not the default.
    static ItemSkinIdentifier FromId(std::string_view id);

    const std::string& ItemId() const override { return _itemId; }
    const std::string& SkinId() const override { return _skinId; }
    bool IsDefaultSkin() const { return _skinId == CharacterOutfitIdentifier::DefaultCharacterOutfit; }

private:
    std::string _itemId;
    std::string _skinId;
};

}  // namespace Brantel::Vovezur
