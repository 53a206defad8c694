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

/// A record of something that can be given as a reward.
class IItemData {
public:
    virtual ~IItemData() = default;
    virtual const std::string& ItemId() const = 0;
    virtual RewardType ItemType() const = 0;
};

/// A record whose item comes in skins.
class ISkinnableItemData {
public:
    virtual ~ISkinnableItemData() = default;
    virtual int SkinCount() const = 0;
    /// Null for an index out of range.
    virtual const ISkinData* GetSkinData(int index) const = 0;
    /// `id` is "item.skin", or the item alone.
    virtual bool ContainsSkinWithId(std::string_view id) const = 0;
};

/// What the game data's records of characters and of boards have in common.
class SkinnableItemData : public ISkinnableItemData, public IItemData {
public:
    bool ContainsSkinWithId(std::string_view id) const override;
    /// Ignores case. Every item has the empty skin.
    bool ContainsSkinWithItemIdAndSkinId(std::string_view itemId, std::string_view skinId) const;
};

}  // namespace Brantel::Vovezur
