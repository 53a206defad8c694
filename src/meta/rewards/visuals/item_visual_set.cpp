/*
 * Supplies item art that is either held directly or loaded from addresses built out of a format
 * and an id. A reload asks the virtual address methods for both addresses, registers them with one
 * loader group and starts it; the group's success or error handler then updates the current art
 * and tells the caller. The seasonal sets differ only in the id, which they read from the running
 * season hunt at each call. A change of season therefore reaches the art only at the next reload.
 */
#include "meta/rewards/visuals/item_visual_set.h"

#include "app/app_managers.h"
#include "core/assets/asset_loaders.h"
#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/widgets/flying_sprite.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_template.h"

namespace Brantel::Vovezur {

namespace {

Ref<SceneObject> RootOf(const Shared<SceneTemplate>& model) {
    return model ? model->Root() : nullptr;
}

}  // namespace

// Built on the first call and shared from then on, so a caller does not depend on the order in
// which globals are set up.
const Log& ItemVisualsLog() {
    static const Log log(LogChannels::Engine("UIItemVisuals", LogLevel::Error | LogLevel::Warning));
    return log;
}

DESCRIBE(ItemVisualSet) {
    FIELD(_icon, "icon");
    FIELD(_menuModel, "menuModel");
}

// Only the two formats come from data. The loader, the addresses in use and the loaded art are
// run-time state and have no key.
DESCRIBE(AddressableItemVisualSet) {
    FIELD(_iconAddressFormat, "iconAddressFormat");
    FIELD(_menuModelAddressFormat, "menuModelAddressFormat");
}

DESCRIBE(AddressableSeasonalCurrencyVisualSet) {}

DESCRIBE(AddressableSeasonHuntTokenVisualSet) {}

namespace SeasonVisualIds {

namespace {

// Null when there are no managers, no season hunt or no data for it. The pointer is borrowed from
// the season, so read it at once and do not store it.
const SeasonHuntData* CurrentSeasonData() {
    if (!AppManagers::HasInstance()) return nullptr;
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data ? season->Data.Get() : nullptr;
}

}  // namespace

std::string CurrentCurrencyVisualsId() {
    const SeasonHuntData* season = CurrentSeasonData();
    // A season that names no visuals falls back just as no season does. The default is a
    // `string_view`, which turns into a `std::string` only when asked to explicitly.
    return season && !season->CurrencyVisualsId.empty() ? season->CurrencyVisualsId
                                                        : std::string(kDefaultCurrencyVisualsId);
}

std::string CurrentSeasonTokenId() {
    const SeasonHuntData* season = CurrentSeasonData();
    return season && !season->SeasonTokenId.empty() ? season->SeasonTokenId : std::string(kDefaultSeasonTokenId);
}

}  // namespace SeasonVisualIds

std::string FormatVisualAddress(std::string_view format, std::string_view id) {
    constexpr std::string_view kHole = "{0}";
    std::string address;
    // With the format "ui/{0}/icon" and the id "default", the first pass appends "ui/" and
    // "default" and moves `at` to 6; the second finds no hole, appends "/icon" and returns
    // "ui/default/icon".
    for (std::size_t at = 0;;) {
        const std::size_t hole = format.find(kHole, at);
        address.append(format.substr(at, hole - at));
        if (hole == std::string_view::npos) return address;
        address.append(id);
        at = hole + kHole.size();
    }
}

AddressableItemVisualSet::~AddressableItemVisualSet() = default;

std::string AddressableItemVisualSet::GetCurrentMenuAddress(std::string_view modelId) const {
    return FormatVisualAddress(_menuModelAddressFormat, modelId);
}

std::string AddressableItemVisualSet::GetCurrentIconAddress(std::string_view iconId) const {
    return FormatVisualAddress(_iconAddressFormat, iconId);
}

void AddressableItemVisualSet::ReloadAssets(DoneLoading onDoneLoading) {
    _onDoneLoading = std::move(onDoneLoading);
    if (!_assetLoader) {
        _assetLoader = std::make_shared<AbstractAssetLoaderGroup>();
        AbstractAssetLoaderGroup* group = _assetLoader.get();
        // Added only when the group is created, because the group is kept across reloads; adding
        // them each time would run the handlers several times for one load.
        group->OnRequestsSuccess.Add(group, [this] { OnLoaded(); });
        group->OnRequestsError.Add(group, [this] { OnFailed(); });
    }
    _assetLoader->ReleaseAll();
    // Both addresses are stored because `OnLoaded` looks the assets up by them. Building them anew
    // at that point could give other addresses if the season had changed during the load.
    _currentIconAddress = GetCurrentIconAddress();
    _currentMenuModelAddress = GetCurrentMenuAddress();
    _assetLoader->Register<Sprite>(_currentIconAddress);
    _assetLoader->Register<SceneTemplate>(_currentMenuModelAddress);
    _assetLoader->Load();
}

void AddressableItemVisualSet::CleanupAssets() {
    if (_assetLoader) _assetLoader->ReleaseAll();
}

bool AddressableItemVisualSet::IsComplete() const {
    return _assetLoader && _assetLoader->IsFullyLoaded();
}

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

// The argument is ignored: the id is that of the current season, read at the moment of the call.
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

}  // namespace Brantel::Vovezur
