/*
 * Finds the art for an amount of currency and loads the art that is reached by address.
 * PreloadAssets() starts the icon and flying sprite in one loader group and the packs each on
 * their own. Every part that finishes calls NotifyIfComplete(), which stays silent until all of
 * them are done. A failed icon or flying sprite counts as done too, with null art.
 */
#include "meta/rewards/visuals/currency_visuals.h"

#include "app/app_managers.h"
#include "core/assets/asset_loaders.h"
#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/visuals/currency_pack_visuals.h"
#include "meta/rewards/visuals/item_visual_set.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_template.h"

namespace Brantel::Vovezur {

namespace {

Ref<SceneObject> RootOf(const Shared<SceneTemplate>& model) {
    return model ? model->Root() : nullptr;
}

}  // namespace

DESCRIBE_ENUM(CurrencyVisualAddressType, Default, Season);

DESCRIBE(BaseCurrencyVisuals) {
    // "type" names the record's class in a list, so the currency has a key of its own.
    FIELD(_type, "currency");
    FIELD(_customFormat, "customFormat");
    FIELD(_showIconWithAmount, "showIconWithAmount");
}

DESCRIBE(CurrencyVisuals) {
    FIELD(_icon, "icon");
    FIELD(_packs, "packs");
    FIELD(_flyingCurrencyPrefab, "flyingCurrencyPrefab");
}

DESCRIBE(AddressableCurrencyVisuals) {
    FIELD(_iconAddressFormat, "iconAddressFormat");
    FIELD(_flyingSpriteAdressFormat, "flyingSpriteAddressFormat");
    FIELD(_addressType, "addressType");
    FIELD(_packs, "packs");
}

// The first pack whose range holds the amount wins, and an amount above the last pack's range gets
// the last pack. With packs (0, 100] and (100, 500], 100 gives the first, 101 the second, 900 the
// second again, and 0 gives null. The list should run from small to large for this to hold.
const BaseCurrencyPackVisuals* BaseCurrencyVisuals::GetPackVisuals(int amount) const {
    const int count = PackCount();
    for (int i = 0; i < count; ++i) {
        const BaseCurrencyPackVisuals* pack = GetPack(i);
        if (pack && pack->IsInRange(amount)) return pack;
    }
    if (count == 0) return nullptr;
    const BaseCurrencyPackVisuals* last = GetPack(count - 1);
    return last && amount > last->CurrencyRange().End ? last : nullptr;
}

const BaseCurrencyPackVisuals* CurrencyVisuals::GetPack(int index) const {
    return index >= 0 && index < std::ssize(_packs) ? _packs[index].Get() : nullptr;
}

AddressableCurrencyVisuals::~AddressableCurrencyVisuals() = default;

const BaseCurrencyPackVisuals* AddressableCurrencyVisuals::GetPack(int index) const {
    return index >= 0 && index < std::ssize(_packs) ? _packs[index].Get() : nullptr;
}

// A default address is the format itself, while a seasonal one takes in the current season's
// visuals id and so can differ from one preload to the next.
std::string AddressableCurrencyVisuals::GetAddress(std::string_view format) const {
    switch (_addressType) {
        case CurrencyVisualAddressType::Default:
            return std::string(format);
        case CurrencyVisualAddressType::Season:
            return FormatVisualAddress(format, SeasonVisualIds::CurrentCurrencyVisualsId());
    }
    throw ArgumentOutOfRangeException(
        fmt::format("An address type of {} is neither Default nor Season.", static_cast<int>(_addressType)));
}

void AddressableCurrencyVisuals::PreloadAssets(Refreshed onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    // The group and its two listeners are made once and kept for later preloads, so a repeated
    // call does not add the handlers again.
    if (!_assetLoader) {
        _assetLoader = std::make_shared<AbstractAssetLoaderGroup>();
        AbstractAssetLoaderGroup* group = _assetLoader.get();
        group->OnRequestsSuccess.Add(group, [this] { OnIconLoaded(); });
        group->OnRequestsError.Add(group, [this] { OnIconFailed(); });
    }
    // Cleared before anything is requested, so that a pack that finishes early cannot report
    // completion on the strength of the previous load.
    _isDone = false;
    _assetLoader->ReleaseAll();
    // The addresses are kept because OnIconLoaded() must look the assets up under the very strings
    // they were registered with.
    _iconAddress = GetAddress(_iconAddressFormat);
    _flyingSpriteAddress = GetAddress(_flyingSpriteAdressFormat);
    _assetLoader->Register<Sprite>(_iconAddress);
    _assetLoader->Register<SceneTemplate>(_flyingSpriteAddress);
    _assetLoader->Load();
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        // The success flag is ignored: NotifyIfComplete() asks each pack for its state.
        if (pack) pack->ReloadAssets([this](bool /*success*/) { NotifyIfComplete(); });
    }
}

void AddressableCurrencyVisuals::CleanupAssets() {
    if (_assetLoader) _assetLoader->ReleaseAll();
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        if (pack) pack->CleanupAssets();
    }
}

bool AddressableCurrencyVisuals::IsComplete() const {
    if (!_isDone) return false;
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        // Empty entries in the list are skipped, but one incomplete pack holds the whole currency
        // back.
        if (pack && !pack->IsComplete()) return false;
    }
    return true;
}

void AddressableCurrencyVisuals::OnIconLoaded() {
    _currentIcon = _assetLoader->GetAsset<Sprite>(_iconAddress);
    const Ref<SceneObject> flying = RootOf(_assetLoader->GetAsset<SceneTemplate>(_flyingSpriteAddress));
    // Stays null when the template is missing or its root has no FlyingSprite.
    _currentFlyingSprite = flying ? flying->GetComponent<FlyingSprite>() : nullptr;
    _isDone = true;
    NotifyIfComplete();
}

void AddressableCurrencyVisuals::OnIconFailed() {
    ItemVisualsLog().Error(fmt::format("Failed to load assets with id {},  {}", _iconAddress, _flyingSpriteAddress));
    _currentIcon = nullptr;
    _currentFlyingSprite = nullptr;
    // Failure ends the loading as well, so that a missing icon does not keep the callback from
    // coming. Listeners must therefore expect a null icon and flying sprite.
    _isDone = true;
    NotifyIfComplete();
}

void AddressableCurrencyVisuals::NotifyIfComplete() {
    if (IsComplete() && _onAssetsRefreshedCallback) _onAssetsRefreshedCallback(Type());
}

}  // namespace Brantel::Vovezur
