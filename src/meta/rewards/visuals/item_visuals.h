#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/int_interval.h"
#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class Log;
class SceneObject;
class Sprite;
}  // namespace Brantel

// The art records of the item visuals system: an icon and a menu model for each thing that screens show. Some hold
// their art; the addressable ones hold address formats, and load what they name each time that they are reloaded.

namespace Brantel::Vovezur {

class AbstractAssetLoaderGroup;
class FlyingSprite;
enum class CurrencyType;
enum class RewardType;
enum class ScoreMultiplierType;

/// What the season's art is named after; the defaults stand while there is no season hunt.
namespace SeasonVisualIds {
inline constexpr std::string_view kDefaultCurrencyVisualsId = "event_coin_purple";
inline constexpr std::string_view kDefaultSeasonTokenId = "default";
std::string CurrentCurrencyVisualsId();
std::string CurrentSeasonTokenId();
}  // namespace SeasonVisualIds

/// Where the item visuals warn of missing art.
const Log& ItemVisualsLog();

/// Puts `id` in place of each "{0}" of `format`.
std::string FormatVisualAddress(std::string_view format, std::string_view id);

/// An icon and the model for the menus.
class IItemVisualSet {
public:
    virtual ~IItemVisualSet() = default;
    virtual Shared<Sprite> Icon() const = 0;
    virtual Ref<SceneObject> MenuModel() const = 0;
};

/// A set that holds its art.
class ItemVisualSet final : public IItemVisualSet {
public:
    Shared<Sprite> Icon() const override { return _icon; }
    Ref<SceneObject> MenuModel() const override { return _menuModel; }

private:
    DESCRIBED(ItemVisualSet);

    Shared<Sprite> _icon;
    Ref<SceneObject> _menuModel;
};

/// A set that loads a sprite and a model template from addresses. Empty until its first load succeeds.
class AddressableItemVisualSet : public IItemVisualSet {
public:
    using DoneLoading = std::function<void(bool success)>;

    virtual ~AddressableItemVisualSet() override;

    Shared<Sprite> Icon() const override { return _currentIcon; }
    Ref<SceneObject> MenuModel() const override { return _currentMenuModel; }
    /// Lets go of what the last load asked for, and loads the art at the current addresses.
    void ReloadAssets(DoneLoading onDoneLoading);
    void CleanupAssets();
    /// Every request of the last load has loaded.
    bool IsComplete() const;
    const std::string& CurrentIconAddress() const { return _currentIconAddress; }
    const std::string& CurrentMenuModelAddress() const { return _currentMenuModelAddress; }

    virtual std::string GetCurrentMenuAddress(std::string_view modelId = {}) const;
    virtual std::string GetCurrentIconAddress(std::string_view iconId = {}) const;

protected:
    std::string _iconAddressFormat;
    std::string _menuModelAddressFormat;

private:
    DESCRIBED(AddressableItemVisualSet);

    void OnLoaded();
    void OnFailed();

    std::shared_ptr<AbstractAssetLoaderGroup> _assetLoader;
    Shared<Sprite> _currentIcon;
    Ref<SceneObject> _currentMenuModel;
    DoneLoading _onDoneLoading;
    std::string _currentIconAddress;
    std::string _currentMenuModelAddress;
};

/// Named after the current season's coins.
class AddressableSeasonalCurrencyVisualSet final : public AddressableItemVisualSet {
public:
    std::string GetCurrentMenuAddress(std::string_view modelId = {}) const override;
    std::string GetCurrentIconAddress(std::string_view iconId = {}) const override;

private:
    DESCRIBED(AddressableSeasonalCurrencyVisualSet);
};

/// Named after the current season's token.
class AddressableSeasonHuntTokenVisualSet final : public AddressableItemVisualSet {
public:
    std::string GetCurrentMenuAddress(std::string_view modelId = {}) const override;
    std::string GetCurrentIconAddress(std::string_view iconId = {}) const override;

private:
    DESCRIBED(AddressableSeasonHuntTokenVisualSet);
};

/// The art of a bundle of a currency, chosen by amount.
class BaseCurrencyPackVisuals {
public:
    virtual ~BaseCurrencyPackVisuals() = default;
    virtual const IItemVisualSet* ItemVisualSet() const = 0;

    const IntInterval& CurrencyRange() const { return _currencyRange; }
    bool IsInRange(int amount) const { return _currencyRange.Start < amount && amount <= _currencyRange.End; }
    Shared<Sprite> GetIcon() const;
    Ref<SceneObject> GetMenuModelPrefab() const;

private:
    DESCRIBED(BaseCurrencyPackVisuals);

    /// The range of amounts (start, end] that the pack's art stands for.
    IntInterval _currencyRange{0, 100};
};

class CurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    const IItemVisualSet* ItemVisualSet() const override { return _itemVisualSet.Get(); }

private:
    DESCRIBED(CurrencyPackVisuals);

    Shared<Vovezur::ItemVisualSet> _itemVisualSet;
};

class AddressableCurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    const IItemVisualSet* ItemVisualSet() const override { return _itemVisualSet.Get(); }
    bool IsComplete() const { return _itemVisualSet && _itemVisualSet->IsComplete(); }
    void ReloadAssets(AddressableItemVisualSet::DoneLoading onDoneLoading);
    void CleanupAssets();

private:
    DESCRIBED(AddressableCurrencyPackVisuals);

    Shared<AddressableSeasonalCurrencyVisualSet> _itemVisualSet;
};

/// The art of one currency: its icon, its packs and the sprite that flies to its counter.
class BaseCurrencyVisuals {
public:
    using Refreshed = std::function<void(CurrencyType)>;

    virtual ~BaseCurrencyVisuals() = default;

    CurrencyType Type() const { return _type; }
    /// Not empty: the amount's format that reward widgets use in place of their own.
    const std::string& CustomFormat() const { return _customFormat; }
    bool ShowIconWithAmount() const { return _showIconWithAmount; }

    virtual Shared<Sprite> Icon() const = 0;
    virtual int PackCount() const = 0;
    /// Loads what is loaded by address, and says when it is all there. Nothing for fixed art.
    virtual void PreloadAssets(Refreshed /*onDone*/) {}
    virtual void CleanupAssets() {}
    virtual const BaseCurrencyPackVisuals* GetPack(int index) const = 0;
    virtual Ref<FlyingSprite> GetFlyingCurrencyPrefab() const = 0;

    /// The first pack that holds the amount; else the last, if the amount is above it; else null.
    const BaseCurrencyPackVisuals* GetPackVisuals(int amount) const;

private:
    DESCRIBED(BaseCurrencyVisuals);

    CurrencyType _type{};
    std::string _customFormat;
    bool _showIconWithAmount = false;
};

class CurrencyVisuals final : public BaseCurrencyVisuals {
public:
    Shared<Sprite> Icon() const override { return _icon; }
    int PackCount() const override { return static_cast<int>(_packs.size()); }
    const BaseCurrencyPackVisuals* GetPack(int index) const override;
    Ref<FlyingSprite> GetFlyingCurrencyPrefab() const override { return _flyingCurrencyPrefab; }

private:
    DESCRIBED(CurrencyVisuals);

    Shared<Sprite> _icon;
    std::vector<Shared<CurrencyPackVisuals>> _packs;
    Ref<FlyingSprite> _flyingCurrencyPrefab;
};

enum class CurrencyVisualAddressType { Default = 0, Season = 1 };

/// A currency whose icon and flying sprite are loaded by address, with the season's name in them.
class AddressableCurrencyVisuals final : public BaseCurrencyVisuals {
public:
    ~AddressableCurrencyVisuals() override;

    Shared<Sprite> Icon() const override { return _currentIcon; }
    int PackCount() const override { return static_cast<int>(_packs.size()); }
    void PreloadAssets(Refreshed onDone) override;
    void CleanupAssets() override;
    const BaseCurrencyPackVisuals* GetPack(int index) const override;
    Ref<FlyingSprite> GetFlyingCurrencyPrefab() const override { return _currentFlyingSprite; }

    /// Throws `ArgumentOutOfRangeException` for an address type that is neither.
    std::string GetAddress(std::string_view format) const;
    bool IsComplete() const;

private:
    DESCRIBED(AddressableCurrencyVisuals);

    void OnIconLoaded();
    void OnIconFailed();
    void NotifyIfComplete();

    std::string _iconAddressFormat;
    std::string _flyingSpriteAdressFormat;
    CurrencyVisualAddressType _addressType = CurrencyVisualAddressType::Default;
    std::vector<Shared<AddressableCurrencyPackVisuals>> _packs;
    std::shared_ptr<AbstractAssetLoaderGroup> _assetLoader;
    std::string _iconAddress;
    std::string _flyingSpriteAddress;
    Shared<Sprite> _currentIcon;
    Ref<FlyingSprite> _currentFlyingSprite;
    Refreshed _onAssetsRefreshedCallback;
    bool _isDone = false;
};

/// The art of a kind of reward, loaded by address.
class AddressableRewardVisuals {
public:
    using Refreshed = std::function<void(RewardType)>;

    virtual ~AddressableRewardVisuals() = default;
    virtual AddressableItemVisualSet* VisualSet() const = 0;

    RewardType Type() const { return _rewardType; }
    /// Says so only once the set has loaded in full.
    void PreloadAssets(Refreshed onDone);
    void CleanupAssets();

private:
    DESCRIBED(AddressableRewardVisuals);

    RewardType _rewardType{};
    Refreshed _onAssetsRefreshedCallback;
};

class AddressableSeasonHuntTokenRewardVisuals final : public AddressableRewardVisuals {
public:
    AddressableItemVisualSet* VisualSet() const override { return _itemVisualSet.Get(); }

private:
    DESCRIBED(AddressableSeasonHuntTokenRewardVisuals);

    Shared<AddressableSeasonHuntTokenVisualSet> _itemVisualSet;
};

/// Art found by an id: a trophy's or a loot box's.
class IDReferencedItemVisuals {
public:
    const std::string& ID() const { return _id; }
    const Shared<Vovezur::ItemVisualSet>& ItemVisualSet() const { return _itemVisualSet; }
    Shared<Sprite> GetIcon() const;
    Ref<SceneObject> GetMenuModelPrefab() const;

private:
    DESCRIBED(IDReferencedItemVisuals);

    std::string _id;
    Shared<Vovezur::ItemVisualSet> _itemVisualSet;
};

struct ScoreMultiplierItemVisual {
    ScoreMultiplierType ScoreMultiplierType{};
    Shared<Vovezur::ItemVisualSet> VisualSet;
    std::string Id;
};

struct IDReferencedIcon {
    std::string Id;
    Shared<Sprite> Icon;
};

/// Icons by id, in a config asset of their own.
class IconCollection final : public ConfigAsset {
public:
    /// Warns, and gives null, for an id that it lacks.
    Shared<Sprite> GetIcon(std::string_view id) const;

private:
    DESCRIBED(IconCollection);

    std::vector<IDReferencedIcon> _icons;
};

}  // namespace Brantel::Vovezur
