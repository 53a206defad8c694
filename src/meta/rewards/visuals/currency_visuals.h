#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AbstractAssetLoaderGroup;
class AddressableCurrencyPackVisuals;
class BaseCurrencyPackVisuals;
class CurrencyPackVisuals;
class FlyingSprite;
enum class CurrencyType;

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

}  // namespace Brantel::Vovezur
