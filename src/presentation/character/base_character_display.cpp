/*
 * Loads a character's outfit configs as one group and hands them, in the order they were
 * registered, to a hook of the derived class. Each load releases the last, registers one id for
 * each outfit and mode, and then waits for the group's success or error callback, which sets the
 * status.
 */
#include "presentation/character/base_character_display.h"

#include "core/assets/asset_loaders.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AssetLoadingStatus, Default, Loading, Done, Failed);

DESCRIBE(BaseCharacterDisplay) {
    FIELD(_purpose);
    FIELD(_additionalPurposes);
    FIELD(EnableFallback);
}

// Defined here, where the loader group is a complete type, as the unique_ptr needs to destroy it.
BaseCharacterDisplay::BaseCharacterDisplay() = default;
BaseCharacterDisplay::~BaseCharacterDisplay() = default;

// GetLoadedOutfit builds its id from the present purpose, so a change after a load makes it look
// for another config.
void BaseCharacterDisplay::SetLoadingPurpose(OutfitVisualMode purpose, std::vector<OutfitVisualMode> additional) {
    _purpose = purpose;
    _additionalPurposes = std::move(additional);
}

void BaseCharacterDisplay::Load(const std::string& characterId, const std::string& outfitId) {
    Load(characterId, std::vector<std::string>{outfitId});
}

void BaseCharacterDisplay::Load(const std::string& characterId, const std::vector<std::string>& outfitIds) {
    // Made once and reused, so the two handlers are added only once.
    if (!_assetLoader) {
        _assetLoader = std::make_unique<AbstractAssetLoaderGroup>(this);
        _assetLoader->OnRequestsSuccess.Add(this, &BaseCharacterDisplay::HandleLoaded);
        _assetLoader->OnRequestsError.Add(this, &BaseCharacterDisplay::HandleFailed);
    }
    Clean();
    _assetLoader->ClearFallbacks();
    _registered.clear();
    _loadedCharacterId = characterId;
    const auto add = [this, &characterId](const std::string& outfitId, OutfitVisualMode mode) {
        const std::string id = OutfitBaseConfig::IdToOutfitConfig(characterId, outfitId, mode);
        if (EnableFallback) _assetLoader->RegisterFallback<OutfitBaseConfig>(id, OutfitBaseConfig::FallbackId(mode));
        _assetLoader->Register<OutfitBaseConfig>(id);
        _registered.push_back(id);
    };
    for (const std::string& outfitId : outfitIds) {
        add(outfitId, _purpose);
        for (const OutfitVisualMode mode : _additionalPurposes) {
            add(outfitId, mode);
        }
    }
    // Set before the call, so that a result reported during Load is not overwritten with Loading.
    _loadingStatus = AssetLoadingStatus::Loading;
    _assetLoader->Load();
}

void BaseCharacterDisplay::HandleLoaded() {
    // One failed asset fails the whole display, even when the group reports success.
    if (_assetLoader->HasAnyFailed()) return HandleFailed();
    std::vector<Shared<OutfitBaseConfig>> configs;
    for (const std::string& id : _registered) {
        configs.push_back(_assetLoader->GetAsset<OutfitBaseConfig>(id));
    }
    // The hook runs while the status still reads Loading.
    OnAssetsLoaded(configs);
    _loadingStatus = AssetLoadingStatus::Done;
}

void BaseCharacterDisplay::HandleFailed() {
    OnAssetsFailed();
    _loadingStatus = AssetLoadingStatus::Failed;
}

Shared<OutfitBaseConfig> BaseCharacterDisplay::GetLoadedOutfit(const std::string& outfitId) const {
    if (!_assetLoader) return nullptr;
    return _assetLoader->GetAsset<OutfitBaseConfig>(
        OutfitBaseConfig::IdToOutfitConfig(_loadedCharacterId, outfitId, _purpose));
}

bool BaseCharacterDisplay::IsFullyLoaded() const {
    return _assetLoader && _assetLoader->IsComplete();
}

void BaseCharacterDisplay::Clean() {
    // The group itself stays, with its handlers, for the next load.
    if (_assetLoader) _assetLoader->ReleaseAll();
}

}  // namespace Brantel::Vovezur
