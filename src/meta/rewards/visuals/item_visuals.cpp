/*
 * Supplies the art of items, currencies, packs and rewards, from records that hold it or that load
 * it by address. A load runs downwards: a currency or reward record starts its sets, and each set
 * builds its addresses from a format and an id, registers them with its own loader group and
 * starts it. Results come back up through callbacks, and a record tells its caller only when its
 * own completeness check passes. Season ids are read when an address is built, so a new season
 * shows only after another preload. Getters give null where art is absent, so callers must check.
 */
#include "meta/rewards/visuals/item_visuals.h"

#include "app/app_managers.h"
#include "app/assets/asset_loaders.h"
#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/reward_type.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_template.h"

namespace Brantel::Vovezur {

namespace {

// Lets the load handlers pass on what `GetAsset` returned without a check of their own: no
// template gives no root.
Ref<SceneObject> RootOf(const Shared<SceneTemplate>& model) {
    return model ? model->Root() : nullptr;
}

}  // namespace

const Log& ItemVisualsLog() {
    static const Log log(LogChannels::Engine("UIItemVisuals", LogLevel::Error | LogLevel::Warning));
    return log;
}

// A new value also needs a case in `AddressableCurrencyVisuals::GetAddress`, which throws for a
// value that it does not handle.
DESCRIBE_ENUM(CurrencyVisualAddressType, Default, Season);

DESCRIBE(ItemVisualSet) {
    FIELD(_icon, "icon");
    FIELD(_menuModel, "menuModel");
}

DESCRIBE(AddressableItemVisualSet) {
    FIELD(_iconAddressFormat, "iconAddressFormat");
    FIELD(_menuModelAddressFormat, "menuModelAddressFormat");
}

// Neither class adds a field: both read the two formats that `AddressableItemVisualSet` holds, and
// differ from it only in the id they put in.
DESCRIBE(AddressableSeasonalCurrencyVisualSet) {}
DESCRIBE(AddressableSeasonHuntTokenVisualSet) {}

DESCRIBE(BaseCurrencyPackVisuals) {
    FIELD(_currencyRange, "currencyRange");
}

DESCRIBE(CurrencyPackVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

DESCRIBE(AddressableCurrencyPackVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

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
    // The key and the member are spelled differently, so renaming the member must leave the key as
    // it is, or existing data would no longer match.
    FIELD(_flyingSpriteAdressFormat, "flyingSpriteAddressFormat");
    FIELD(_addressType, "addressType");
    FIELD(_packs, "packs");
}

DESCRIBE(AddressableRewardVisuals) {
    FIELD(_rewardType, "rewardType");
}

DESCRIBE(AddressableSeasonHuntTokenRewardVisuals) {
    FIELD(_itemVisualSet, "itemVisualSet");
}

DESCRIBE(IDReferencedItemVisuals) {
    FIELD(_id, "id");
    FIELD(_itemVisualSet, "itemVisualSet");
}

DESCRIBE(ScoreMultiplierItemVisual) {
    FIELD(ScoreMultiplierType, "scoreMultiplierType");
    FIELD(VisualSet, "visualSet");
    FIELD(Id, "id");
}

DESCRIBE(IDReferencedIcon) {
    FIELD(Id, "id");
    FIELD(Icon, "icon");
}

DESCRIBE(IconCollection) {
    FIELD(_icons, "icons");
}

namespace SeasonVisualIds {

namespace {

// The steps go from the managers to the season and then to its data, and a gap at any of them
// gives null. The result is borrowed, so it is for immediate use only.
const SeasonHuntData* CurrentSeasonData() {
    if (!AppManagers::HasInstance()) return nullptr;
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data ? season->Data.Get() : nullptr;
}

}  // namespace

std::string CurrentCurrencyVisualsId() {
    const SeasonHuntData* season = CurrentSeasonData();
    return season && !season->CurrencyVisualsId.empty() ? season->CurrencyVisualsId
                                                        : std::string(kDefaultCurrencyVisualsId);
}

std::string CurrentSeasonTokenId() {
    const SeasonHuntData* season = CurrentSeasonData();
    return season && !season->SeasonTokenId.empty() ? season->SeasonTokenId : std::string(kDefaultSeasonTokenId);
}

}  // namespace SeasonVisualIds

// The search runs over `format` alone, so a "{0}" inside `id` is copied as it is and not filled
// again. A format without a hole comes back unchanged, and each hole gets the same id.
std::string FormatVisualAddress(std::string_view format, std::string_view id) {
    constexpr std::string_view kHole = "{0}";
    std::string address;
    for (std::size_t at = 0;;) {
        const std::size_t hole = format.find(kHole, at);
        // When no hole is left, `hole` is `npos` and the count is far too large, but `substr` cuts
        // it to the rest of the text. If the format ends in a hole, `at` equals its size, which
        // `substr` accepts and answers with nothing.
        address.append(format.substr(at, hole - at));
        if (hole == std::string_view::npos) return address;
        address.append(id);
        at = hole + kHole.size();
    }
}

AddressableItemVisualSet::~AddressableItemVisualSet() = default;

// `ReloadAssets` calls this without an id, so a plain set simply loses its holes; the seasonal
// sets override it to fill them.
std::string AddressableItemVisualSet::GetCurrentMenuAddress(std::string_view modelId) const {
    return FormatVisualAddress(_menuModelAddressFormat, modelId);
}

std::string AddressableItemVisualSet::GetCurrentIconAddress(std::string_view iconId) const {
    return FormatVisualAddress(_iconAddressFormat, iconId);
}

// The new callback replaces the last one before anything is released or loaded, so results are
// reported to the latest caller.
void AddressableItemVisualSet::ReloadAssets(DoneLoading onDoneLoading) {
    _onDoneLoading = std::move(onDoneLoading);
    if (!_assetLoader) {
        _assetLoader = std::make_shared<AbstractAssetLoaderGroup>();
        AbstractAssetLoaderGroup* group = _assetLoader.get();
        // The handlers hold a bare `this`, so the set must stay where it is in memory for as long
        // as its group can call them.
        group->OnRequestsSuccess.Add(group, [this] { OnLoaded(); });
        group->OnRequestsError.Add(group, [this] { OnFailed(); });
    }
    _assetLoader->ReleaseAll();
    // These calls are virtual, which is how a seasonal set gets its own addresses loaded by the
    // shared code here.
    _currentIconAddress = GetCurrentIconAddress();
    _currentMenuModelAddress = GetCurrentMenuAddress();
    _assetLoader->Register<Sprite>(_currentIconAddress);
    _assetLoader->Register<SceneTemplate>(_currentMenuModelAddress);
    _assetLoader->Load();
}

// The group and its handlers are kept, so a later `ReloadAssets` can use them again. The current
// art members are not reset here.
void AddressableItemVisualSet::CleanupAssets() {
    if (_assetLoader) _assetLoader->ReleaseAll();
}

bool AddressableItemVisualSet::IsComplete() const {
    return _assetLoader && _assetLoader->IsFullyLoaded();
}

// The art is replaced before the callback runs, so a listener that calls `Icon` or `MenuModel`
// from it gets the new art.
void AddressableItemVisualSet::OnLoaded() {
    _currentIcon = _assetLoader->GetAsset<Sprite>(_currentIconAddress);
    _currentMenuModel = RootOf(_assetLoader->GetAsset<SceneTemplate>(_currentMenuModelAddress));
    if (_onDoneLoading) _onDoneLoading(true);
}

void AddressableItemVisualSet::OnFailed() {
    ItemVisualsLog().Error(fmt::format("Failed to load visuals with ids: {} (Icon) and / or {} (Model) ",
                                       _currentIconAddress.empty() ? "null" : _currentIconAddress,
                                       _currentMenuModelAddress.empty() ? "null" : _currentMenuModelAddress));
    // The model of the last good load stays, so that a screen does not lose it to a failed season.
    _currentIcon = nullptr;
    if (_onDoneLoading) _onDoneLoading(false);
}

// This gives the address for the season as it is now, while `CurrentMenuModelAddress` gives the
// one last asked for; the two can differ from a change of season until the next reload.
std::string AddressableSeasonalCurrencyVisualSet::GetCurrentMenuAddress(std::string_view /*modelId*/) const {
    return FormatVisualAddress(_menuModelAddressFormat, SeasonVisualIds::CurrentCurrencyVisualsId());
}

std::string AddressableSeasonalCurrencyVisualSet::GetCurrentIconAddress(std::string_view /*iconId*/) const {
    return FormatVisualAddress(_iconAddressFormat, SeasonVisualIds::CurrentCurrencyVisualsId());
}

std::string AddressableSeasonHuntTokenVisualSet::GetCurrentMenuAddress(std::string_view /*modelId*/) const {
    return FormatVisualAddress(_menuModelAddressFormat, SeasonVisualIds::CurrentSeasonTokenId());
}

std::string AddressableSeasonHuntTokenVisualSet::GetCurrentIconAddress(std::string_view /*iconId*/) const {
    return FormatVisualAddress(_iconAddressFormat, SeasonVisualIds::CurrentSeasonTokenId());
}

// `ItemVisualSet` is virtual, so this one body serves both fixed packs and packs loaded by
// address. The latter can have a set and still give null, until a load has succeeded.
Shared<Sprite> BaseCurrencyPackVisuals::GetIcon() const {
    const IItemVisualSet* set = ItemVisualSet();
    return set ? set->Icon() : nullptr;
}

Ref<SceneObject> BaseCurrencyPackVisuals::GetMenuModelPrefab() const {
    const IItemVisualSet* set = ItemVisualSet();
    return set ? set->MenuModel() : nullptr;
}

void AddressableCurrencyPackVisuals::ReloadAssets(AddressableItemVisualSet::DoneLoading onDoneLoading) {
    if (_itemVisualSet) _itemVisualSet->ReloadAssets(std::move(onDoneLoading));
}

void AddressableCurrencyPackVisuals::CleanupAssets() {
    if (_itemVisualSet) _itemVisualSet->CleanupAssets();
}

// Ranges leave out their start and include their end. With packs (0, 100] and (100, 500], an
// amount of 100 gives the first, 101 the second, 900 the second again as the last pack, and 0
// gives null. Where ranges overlap, the earlier pack wins.
const BaseCurrencyPackVisuals* BaseCurrencyVisuals::GetPackVisuals(int amount) const {
    const int count = PackCount();
    for (int i = 0; i < count; ++i) {
        const BaseCurrencyPackVisuals* pack = GetPack(i);
        if (pack && pack->IsInRange(amount)) return pack;
    }
    if (count == 0) return nullptr;
    const BaseCurrencyPackVisuals* last = GetPack(count - 1);
    // "Last" means last in the list and not the highest end, so this relies on packs listed in
    // rising order. An amount that falls in a gap between packs is not above the last end and
    // gives null.
    return last && amount > last->CurrencyRange().End ? last : nullptr;
}

// `std::ssize` is signed, so the comparison with an `int` index holds for negative values too:
// with three packs, 0 to 2 give a pack, and -1 or 3 give null.
const BaseCurrencyPackVisuals* CurrencyVisuals::GetPack(int index) const {
    return index >= 0 && index < std::ssize(_packs) ? _packs[index].Get() : nullptr;
}

AddressableCurrencyVisuals::~AddressableCurrencyVisuals() = default;

const BaseCurrencyPackVisuals* AddressableCurrencyVisuals::GetPack(int index) const {
    return index >= 0 && index < std::ssize(_packs) ? _packs[index].Get() : nullptr;
}

std::string AddressableCurrencyVisuals::GetAddress(std::string_view format) const {
    switch (_addressType) {
        case CurrencyVisualAddressType::Default:
            // The format is used as a finished address here, so a "{0}" in it would stay in the
            // text.
            return std::string(format);
        case CurrencyVisualAddressType::Season:
            return FormatVisualAddress(format, SeasonVisualIds::CurrentCurrencyVisualsId());
    }
    // Reached only by a value outside the enum. As the switch has no `default`, a compiler can
    // warn when a new enumerator has no case.
    throw ArgumentOutOfRangeException(
        fmt::format("An address type of {} is neither Default nor Season.", static_cast<int>(_addressType)));
}

// Starts one load for the icon and the flying sprite together, and one for each pack. They may end
// in any order; each end leads to `NotifyIfComplete`, which decides whether the whole is there.
void AddressableCurrencyVisuals::PreloadAssets(Refreshed onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    if (!_assetLoader) {
        _assetLoader = std::make_shared<AbstractAssetLoaderGroup>();
        AbstractAssetLoaderGroup* group = _assetLoader.get();
        group->OnRequestsSuccess.Add(group, [this] { OnIconLoaded(); });
        group->OnRequestsError.Add(group, [this] { OnIconFailed(); });
    }
    // Cleared before any load starts, so that a pack that ends ahead of the icon cannot make the
    // currency look complete on the strength of an earlier preload.
    _isDone = false;
    _assetLoader->ReleaseAll();
    _iconAddress = GetAddress(_iconAddressFormat);
    _flyingSpriteAddress = GetAddress(_flyingSpriteAdressFormat);
    _assetLoader->Register<Sprite>(_iconAddress);
    _assetLoader->Register<SceneTemplate>(_flyingSpriteAddress);
    _assetLoader->Load();
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        // The success flag is not needed, because `IsComplete` asks each pack for its state.
        if (pack) pack->ReloadAssets([this](bool /*success*/) { NotifyIfComplete(); });
    }
}

void AddressableCurrencyVisuals::CleanupAssets() {
    if (_assetLoader) _assetLoader->ReleaseAll();
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        if (pack) pack->CleanupAssets();
    }
}

// `_isDone` covers the icon and the flying sprite, and the loop covers the packs. Null entries are
// skipped, and a currency without packs is complete as soon as `_isDone` is set.
bool AddressableCurrencyVisuals::IsComplete() const {
    if (!_isDone) return false;
    for (const Shared<AddressableCurrencyPackVisuals>& pack : _packs) {
        if (pack && !pack->IsComplete()) return false;
    }
    return true;
}

void AddressableCurrencyVisuals::OnIconLoaded() {
    _currentIcon = _assetLoader->GetAsset<Sprite>(_iconAddress);
    const Ref<SceneObject> flying = RootOf(_assetLoader->GetAsset<SceneTemplate>(_flyingSpriteAddress));
    // The flying sprite is a component on the template's root and not an asset of its own, which
    // is why a `SceneTemplate` is loaded for it.
    _currentFlyingSprite = flying ? flying->GetComponent<FlyingSprite>() : nullptr;
    _isDone = true;
    NotifyIfComplete();
}

// A failure also counts as done, so the packs can still complete the currency. The refreshed
// callback can thus arrive while `Icon` and `GetFlyingCurrencyPrefab` give null.
void AddressableCurrencyVisuals::OnIconFailed() {
    ItemVisualsLog().Error(fmt::format("Failed to load assets with id {},  {}", _iconAddress, _flyingSpriteAddress));
    _currentIcon = nullptr;
    _currentFlyingSprite = nullptr;
    _isDone = true;
    NotifyIfComplete();
}

// With three packs and the icon arriving last, the three pack calls stop at `_isDone` and the
// fourth call reports. The callback is kept afterwards, until the next preload replaces it.
void AddressableCurrencyVisuals::NotifyIfComplete() {
    if (IsComplete() && _onAssetsRefreshedCallback) _onAssetsRefreshedCallback(Type());
}

void AddressableRewardVisuals::PreloadAssets(Refreshed onDone) {
    _onAssetsRefreshedCallback = std::move(onDone);
    AddressableItemVisualSet* set = VisualSet();
    if (!set) return;
    // The set's own state decides, not the success flag. The callback is read from the member when
    // the load ends, so a later `PreloadAssets` changes who is told.
    set->ReloadAssets([this, set](bool /*success*/) {
        if (set->IsComplete() && _onAssetsRefreshedCallback) _onAssetsRefreshedCallback(_rewardType);
    });
}

void AddressableRewardVisuals::CleanupAssets() {
    if (AddressableItemVisualSet* set = VisualSet()) set->CleanupAssets();
}

Shared<Sprite> IDReferencedItemVisuals::GetIcon() const {
    return _itemVisualSet ? _itemVisualSet->Icon() : nullptr;
}

Ref<SceneObject> IDReferencedItemVisuals::GetMenuModelPrefab() const {
    return _itemVisualSet ? _itemVisualSet->MenuModel() : nullptr;
}

// A plain scan in list order: the cost grows with the list, and of two entries with one id the
// first is used.
Shared<Sprite> IconCollection::GetIcon(std::string_view id) const {
    for (const IDReferencedIcon& icon : _icons) {
        if (icon.Id == id) return icon.Icon;
    }
    ItemVisualsLog().Warning(fmt::format("No icon found for id {} in collection {}", id, Name()));
    return nullptr;
}

}  // namespace Brantel::Vovezur
