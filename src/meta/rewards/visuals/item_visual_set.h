#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

}  // namespace Brantel::Vovezur
