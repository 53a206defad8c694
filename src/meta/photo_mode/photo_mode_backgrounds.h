#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class Image;
class SceneObject;
class Texture;
}  // namespace Brantel

namespace Brantel::Vovezur {

class IPhotomodeSystem;
class ImageLoader;
class InputConfig;
class PhotoModeBackgroundManager;

/// A picture from the player's gallery.
struct PhotomodeBackgroundGallery {
    /// The key of the button's sprite.
    std::string Icon;
    /// Whether the picture may then be moved, turned and scaled.
    bool IsInteractable = true;
};

/// A prepared scene: a picture on the main view's background, and maybe a set around the courier.
struct PhotomodeBackgroundPrefab {
    /// The button's sprite; empty for `IconPrefab`.
    std::string Icon;
    Ref<SceneObject> IconPrefab;
    Ref<SceneObject> Prefab;
    Ref<SceneObject> Prefab3D;
    bool IsDefault = false;
    /// How the courier moves in front of it.
    Shared<InputConfig> Input;
    std::string AnalyticsKey;
};

struct PhotomodeBackgroundColour {
    Color Colour{1, 1, 1, 1};
};

/// The backgrounds that photo mode offers, in the order of their buttons: the gallery, the prepared scenes, the
/// colours.
class PhotomodeBackgroundConfig final : public ConfigAsset {
public:
    PhotomodeBackgroundGallery GalleryItem;
    Shared<InputConfig> GalleryInputConfig;
    std::vector<PhotomodeBackgroundPrefab> PrefabItems;
    std::vector<PhotomodeBackgroundColour> ColourItems;
    Shared<InputConfig> ColourInputConfig;

private:
    DESCRIBED(PhotomodeBackgroundConfig);
};

/// One background that the player can choose. Applying it reports to the manager, which resets what was there.
class PhotomodeBackgroundItem {
public:
    explicit PhotomodeBackgroundItem(Shared<InputConfig> inputConfig) : _inputConfig(std::move(inputConfig)) {}
    virtual ~PhotomodeBackgroundItem() = default;

    static std::unique_ptr<PhotomodeBackgroundItem> FromGallery(const PhotomodeBackgroundGallery& config,
                                                                Shared<InputConfig> inputConfig);
    static std::unique_ptr<PhotomodeBackgroundItem> FromPrefab(const PhotomodeBackgroundPrefab& config,
                                                               Shared<InputConfig> inputConfig);
    static std::unique_ptr<PhotomodeBackgroundItem> FromColour(const PhotomodeBackgroundColour& config,
                                                               Shared<InputConfig> inputConfig);

    /// Draws the item on its choice button.
    virtual void ApplyButton(ImageLoader& imageLoader, Image& buttonImage) = 0;
    /// Draws the item on the main view's background image, and tells the manager.
    virtual void ApplyBackground(Image& background, PhotoModeBackgroundManager& manager) = 0;
    virtual bool IsValid() const { return true; }
    /// Whether the player may move, turn and scale it once applied.
    virtual bool GetIsInteractable() const { return false; }
    virtual bool GetIsDefault() const { return false; }
    /// Whether it may be applied again without the player's help.
    virtual bool CanBeReapplied() const { return true; }
    virtual bool ShowShadows() const { return true; }
    virtual std::string GetAnalyticsKey() const { return {}; }

    const Shared<InputConfig>& GetInputConfig() const { return _inputConfig; }

private:
    Shared<InputConfig> _inputConfig;
};

/// Chooses the background without AR: builds the items, applies the default and the player's choices, remembers the
/// one before, and says when the picture may be adjusted. The main view draws what it is told to.
class PhotoModeBackgroundManager final {
public:
    PhotoModeBackgroundManager(IPhotomodeSystem& system, const PhotomodeBackgroundConfig& config);
    ~PhotoModeBackgroundManager();

    const std::vector<std::unique_ptr<PhotomodeBackgroundItem>>& BackgroundItems() const { return _backgroundItems; }
    PhotomodeBackgroundItem* SelectedItem() const { return _selectedItem; }
    PhotomodeBackgroundItem* PreviousItem() const { return _prevSelectedItem; }
    PhotomodeBackgroundItem* DefaultItem() const { return _defaultBackground; }

    void LoadDefaultBackground();
    /// `onLoaded` learns whether the item was applied.
    void ApplyBackground(PhotomodeBackgroundItem* item, Listener<bool> onLoaded = nullptr);
    /// From the items, once they have been applied, or not.
    void OnBackgroundLoaded(bool loaded, PhotomodeBackgroundItem& item);
    void ResetBackground();
    /// The one before when it can be applied again, else the default; null when there is neither.
    PhotomodeBackgroundItem* GetPreviousSelectedOrDefaultItem() const;
    void ToggleInteraction(bool active);
    std::string GetAnalyticsKey() const;
    IPhotomodeSystem& System() const { return _photomodeSystem; }

    Event<PhotomodeBackgroundItem*> OnApplyBackground;
    Event<> OnResetBackground;
    Event<bool> OnToggleInteraction;

private:
    IPhotomodeSystem& _photomodeSystem;
    std::vector<std::unique_ptr<PhotomodeBackgroundItem>> _backgroundItems;
    PhotomodeBackgroundItem* _selectedItem = nullptr;
    PhotomodeBackgroundItem* _prevSelectedItem = nullptr;
    PhotomodeBackgroundItem* _defaultBackground = nullptr;
    Listener<bool> _onLoaded;
    /// Balances the waiting overlay: each application shows it once and hides it once.
    int _pending = 0;
};

}  // namespace Brantel::Vovezur
