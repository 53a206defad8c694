#pragma once

#include <string>
#include <string_view>

#include "meta/rewards/reward_type.h"

namespace Brantel::Vovezur {

/// One outfit of a character, or one variation of a board.
class ISkinData {
public:
    virtual ~ISkinData() = default;
    virtual std::string SkinId() const = 0;
    /// The id of the product that sells it, or empty.
    virtual std::string SkinProductId() const = 0;
};

/// What the game data's records of characters and of boards have in common.
class SkinnableItemData {
public:
    virtual ~SkinnableItemData() = default;
    virtual const std::string& ItemId() const = 0;
    virtual RewardType ItemType() const = 0;
    virtual int SkinCount() const = 0;
    /// Null for an index out of range.
    virtual const ISkinData* GetSkinData(int index) const = 0;

    /// `id` is "item.skin", or the item alone.
    bool ContainsSkinWithId(std::string_view id) const;
    /// Ignores case. Every item has the empty skin.
    bool ContainsSkinWithItemIdAndSkinId(std::string_view itemId, std::string_view skinId) const;
};

}  // namespace Brantel::Vovezur
