#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "presentation/character/outfit_configs.h"

namespace Brantel::Vovezur {

class AbstractAssetLoaderGroup;

enum class AssetLoadingStatus { Default, Loading, Done, Failed };

/// The base of every component that shows a character: it loads the outfit configs of one character, for one or more
/// outfits and visual modes, as one group. A new load lets go of the previous one, which then never reports.
class BaseCharacterDisplay : public Component {
public:
    BaseCharacterDisplay();
    ~BaseCharacterDisplay() override;

    void SetLoadingPurpose(OutfitVisualMode purpose, std::vector<OutfitVisualMode> additionalPurposes = {});
    void Load(const std::string& characterId, const std::string& outfitId);
    /// In the loaded list: each outfit's main purpose, then its additional ones, outfit by outfit.
    void Load(const std::string& characterId, const std::vector<std::string>& outfitIds);
    /// That outfit's config for the main purpose, or its fallback's; null when it was not loaded.
    Shared<OutfitBaseConfig> GetLoadedOutfit(const std::string& outfitId) const;
    bool IsFullyLoaded() const;
    AssetLoadingStatus LoadingStatus() const { return _loadingStatus; }
    OutfitVisualMode Purpose() const { return _purpose; }
    const std::string& LoadedCharacterId() const { return _loadedCharacterId; }

    /// Lets go of every config that the display holds.
    virtual void Clean();

    /// Registers the silhouettes in place of looks that cannot be loaded.
    bool EnableFallback = false;

protected:
    DESCRIBED(BaseCharacterDisplay);

    virtual void OnAssetsLoaded(const std::vector<Shared<OutfitBaseConfig>>& /*configs*/) {}
    virtual void OnAssetsFailed() {}

    OutfitVisualMode _purpose = OutfitVisualMode::Menu;
    std::vector<OutfitVisualMode> _additionalPurposes;

private:
    void HandleLoaded();
    void HandleFailed();

    std::unique_ptr<AbstractAssetLoaderGroup> _assetLoader;
    std::string _loadedCharacterId;
    AssetLoadingStatus _loadingStatus = AssetLoadingStatus::Default;
    std::vector<std::string> _registered;
};

}  // namespace Brantel::Vovezur
