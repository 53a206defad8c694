/*
 * Applies photo mode backgrounds, which are gallery pictures, prefabs or plain colours behind one
 * item interface. The manager's ApplyBackground counts the request, raises the waiting overlay and
 * hands the item on through OnApplyBackground. The item answers with OnBackgroundLoaded, which on
 * success resets the old background, sets the input and moves the selection, and in either case
 * lowers the overlay and tells the waiting listener. Items must therefore report success before
 * they add their own content.
 */
#include "meta/photo_mode/photo_mode_backgrounds.h"

#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/assets/image_loaders.h"
#include "meta/photo_mode/input_config.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "ui/notices/thinking_overlay.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kGalleryToggle = "galleryBackgrounds";

// A picture the player picks. ApplyBackground notes the parent and the manager and asks for a
// picture; OnPicked finishes the work when the answer comes, which is why both are kept as
// members.
class PhotomodeBackgroundGalleryItem final : public PhotomodeBackgroundItem {
public:
    PhotomodeBackgroundGalleryItem(PhotomodeBackgroundGallery config, Shared<InputConfig> input)
        : PhotomodeBackgroundItem(std::move(input)), _config(std::move(config)) {}

    void ApplyButton(ImageLoader& imageLoader, Image& /*buttonImage*/) override { imageLoader.Request(_config.Icon); }
    void ApplyBackground(Image& background, PhotoModeBackgroundManager& manager) override {
        _parentTransform = &background.GetTransform();
        _manager = &manager;
        // The callback captures a bare pointer to this item, so the item has to live until the
        // answer arrives.
        manager.System().GetImageFromGallery({&background, [this](Shared<Texture> picture) { OnPicked(picture); }});
    }
    bool IsValid() const override {
        return FeaturesToggleManager::IsFeatureOn(kGalleryToggle) && DeviceCapabilities::Current().CanGallery();
    }
    bool GetIsInteractable() const override { return _config.IsInteractable; }
    // The picked picture is not kept in the item, so applying it again would open the picker
    // instead of restoring the picture.
    bool CanBeReapplied() const override { return false; }
    std::string GetAnalyticsKey() const override { return "cameraRoll"; }

private:
    void OnPicked(const Shared<Texture>& picture) {
        // No picture, or a parent that has gone, is reported as a failure: the present background
        // and selection stay as they are.
        if (!picture || !_parentTransform) return _manager->OnBackgroundLoaded(false, *this);
        // Reported before the picture is built, so that the reset of the old background cannot
        // touch the new one. The waiting listener runs within this call too, when the picture does
        // not exist yet.
        _manager->OnBackgroundLoaded(true, *this);
        const Ref<SceneObject> shown = SceneObject::Create("CustomImage");
        const Ref<Image> image = shown->AddComponent<Image>();
        const Vector2 size(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
        image->SetColor(Color(1, 1, 1));
        // The fingers that move and scale the picture pass through it, as through the backdrop it lies on: the input
        // handlers ignore a finger that goes down over the interface, and a picture that took hits would count as
        // interface, so that it could not be moved, turned or scaled at all.
        image->SetTakesHits(false);
        image->SetSprite(MakeShared<Sprite>(picture, Rect{0, 0, size.x, size.y}));
        RectTransform& rect = image->GetRectTransform();
        // With the pivot in the middle, scaling and turning this rect go about the picture's
        // centre instead of a corner.
        rect.SetPivot(Vector2(0.5f));
        rect.SetLocalScale(Vector3(1));
        rect.SetSizeDelta(size);
        rect.SetPosition(Vector3(0));
        // At the picture's own size, centred on the background: it is not fitted to the screen.
        shown->SetParent(_parentTransform->GetObject(), Keep::LocalPose);
        _manager->System().ToggleDropShadows(true);
    }

    PhotomodeBackgroundGallery _config;
    Ref<Transform> _parentTransform;
    PhotoModeBackgroundManager* _manager = nullptr;
};

// A prepared background made of a flat prefab, a three-dimensional one, or both.
class PhotomodeBackgroundPrefabItem final : public PhotomodeBackgroundItem {
public:
    PhotomodeBackgroundPrefabItem(PhotomodeBackgroundPrefab config, Shared<InputConfig> input)
        : PhotomodeBackgroundItem(std::move(input)), _config(std::move(config)) {}

    void ApplyButton(ImageLoader& imageLoader, Image& buttonImage) override {
        // The icon wins when both are set; with neither, the button image is left as it is.
        if (!_config.Icon.empty()) {
            imageLoader.Request(_config.Icon);
        } else if (_config.IconPrefab) {
            Instantiate(*_config.IconPrefab, {.Parent = buttonImage.GetObject()});
        }
    }
    void ApplyBackground(Image& background, PhotoModeBackgroundManager& manager) override {
        // Has to come first: the reset inside destroys the children of the 3D root, and would take
        // a Prefab3D placed there earlier with it.
        manager.OnBackgroundLoaded(true, *this);
        if (_config.Prefab) Instantiate(*_config.Prefab, {.Parent = background.GetObject()});
        if (_config.Prefab3D) {
            // The system may have no 3D root, and then only the flat prefab appears.
            if (const Ref<Transform> root = manager.System().Get3DBackgroundRoot()) {
                Instantiate(*_config.Prefab3D, {.Parent = root->GetObject()});
            }
        }
        manager.System().ToggleDropShadows(true);
    }
    bool GetIsDefault() const override { return _config.IsDefault; }
    std::string GetAnalyticsKey() const override { return _config.AnalyticsKey; }

private:
    PhotomodeBackgroundPrefab _config;
};

// A plain colour that tints the background image and its own button; it creates no objects.
class PhotomodeBackgroundColourItem final : public PhotomodeBackgroundItem {
public:
    PhotomodeBackgroundColourItem(PhotomodeBackgroundColour config, Shared<InputConfig> input)
        : PhotomodeBackgroundItem(std::move(input)), _config(config) {}

    void ApplyButton(ImageLoader& /*imageLoader*/, Image& buttonImage) override {
        buttonImage.SetColor(_config.Colour);
    }
    void ApplyBackground(Image& background, PhotoModeBackgroundManager& manager) override {
        // Reported first, so that the colour is set after whatever the reset does to the
        // background.
        manager.OnBackgroundLoaded(true, *this);
        background.SetColor(_config.Colour);
        // The other kinds switch the drop shadows on, so a colour has to switch them off again.
        manager.System().ToggleDropShadows(ShowShadows());
    }
    bool ShowShadows() const override { return false; }
    std::string GetAnalyticsKey() const override { return "colored"; }

private:
    PhotomodeBackgroundColour _config;
};

}  // namespace

DESCRIBE(PhotomodeBackgroundGallery) {
    FIELD(Icon);
    FIELD(IsInteractable);
}

DESCRIBE(PhotomodeBackgroundPrefab) {
    FIELD(Icon);
    // The three prefab references may be left empty, and the item checks each before use.
    FIELD(IconPrefab, OptionalReference());
    FIELD(Prefab, OptionalReference());
    FIELD(Prefab3D, OptionalReference());
    FIELD(IsDefault);
    FIELD(Input);
    FIELD(AnalyticsKey);
}

DESCRIBE(PhotomodeBackgroundColour) {
    // Described under a name that differs from the member's, so the two cannot be assumed equal.
    FIELD(Colour, "color");
}

DESCRIBE(PhotomodeBackgroundConfig) {
    FIELD(GalleryItem);
    FIELD(GalleryInputConfig);
    FIELD(PrefabItems);
    FIELD(ColourItems);
    FIELD(ColourInputConfig);
}

std::unique_ptr<PhotomodeBackgroundItem> PhotomodeBackgroundItem::FromGallery(const PhotomodeBackgroundGallery& config,
                                                                              Shared<InputConfig> inputConfig) {
    return std::make_unique<PhotomodeBackgroundGalleryItem>(config, std::move(inputConfig));
}

std::unique_ptr<PhotomodeBackgroundItem> PhotomodeBackgroundItem::FromPrefab(const PhotomodeBackgroundPrefab& config,
                                                                             Shared<InputConfig> inputConfig) {
    return std::make_unique<PhotomodeBackgroundPrefabItem>(config, std::move(inputConfig));
}

std::unique_ptr<PhotomodeBackgroundItem> PhotomodeBackgroundItem::FromColour(const PhotomodeBackgroundColour& config,
                                                                             Shared<InputConfig> inputConfig) {
    return std::make_unique<PhotomodeBackgroundColourItem>(config, std::move(inputConfig));
}

PhotoModeBackgroundManager::PhotoModeBackgroundManager(IPhotomodeSystem& system,
                                                       const PhotomodeBackgroundConfig& config)
    : _photomodeSystem(system) {
    // The gallery item is added even where it cannot be used; its IsValid keeps it off the list of
    // buttons. The order here, gallery, prefabs, colours, is also the order of the buttons.
    _backgroundItems.push_back(PhotomodeBackgroundItem::FromGallery(config.GalleryItem, config.GalleryInputConfig));
    for (const PhotomodeBackgroundPrefab& prefab : config.PrefabItems) {
        _backgroundItems.push_back(PhotomodeBackgroundItem::FromPrefab(prefab, prefab.Input));
    }
    for (const PhotomodeBackgroundColour& colour : config.ColourItems) {
        // The colours share one input config, while each prefab brings its own.
        _backgroundItems.push_back(PhotomodeBackgroundItem::FromColour(colour, config.ColourInputConfig));
    }
}

PhotoModeBackgroundManager::~PhotoModeBackgroundManager() {
    // A picture still being picked when the scene goes must not leave the waiting overlay up.
    for (; _pending > 0; --_pending)
        ThinkingOverlay::Hide();
}

void PhotoModeBackgroundManager::LoadDefaultBackground() {
    for (const std::unique_ptr<PhotomodeBackgroundItem>& item : _backgroundItems) {
        if (!item->GetIsDefault()) continue;
        // Set ahead of the apply, so the default counts as selected before its load is reported.
        // The loop stops at the first default, and any later one is ignored.
        _defaultBackground = _prevSelectedItem = _selectedItem = item.get();
        ApplyBackground(item.get());
        break;
    }
    _prevSelectedItem = _selectedItem;
}

void PhotoModeBackgroundManager::ApplyBackground(PhotomodeBackgroundItem* item, Listener<bool> onLoaded) {
    // With no default background there is nothing to put back: the views would then follow a null item into
    // `ApplyBackground`. The caller hears "not applied", and the overlay is not raised, since nothing would lower it.
    if (item == nullptr) {
        if (onLoaded) onLoaded(false);
        return;
    }
    // The count, overlay and listener are set up before the item is handed on, because a prefab or
    // colour can answer within that call: the count then goes from 0 to 1 and back to 0 before it
    // returns.
    ++_pending;
    ThinkingOverlay::Show();
    // A newer request replaces the listener of one still unanswered, but the count rises for both,
    // so each Show gets its Hide.
    _onLoaded = std::move(onLoaded);
    OnApplyBackground(item);
}

void PhotoModeBackgroundManager::OnBackgroundLoaded(bool loaded, PhotomodeBackgroundItem& item) {
    if (loaded) {
        ResetBackground();
        // An item without an input config leaves the present input strategy in force.
        if (item.GetInputConfig()) _photomodeSystem.SetInputStrategy(item.GetInputConfig());
        // Remembers the outgoing item only if it can be put back. Going from such an item A to a
        // picture stores A; going on from the picture to B leaves A stored.
        if (_selectedItem != nullptr && _selectedItem->CanBeReapplied()) _prevSelectedItem = _selectedItem;
        _selectedItem = &item;
    }
    // A report that matches no counted request must not lower an overlay raised by someone else.
    if (_pending > 0) {
        --_pending;
        ThinkingOverlay::Hide();
    }
    // Runs last, so the listener sees the new selection. It is taken out before the call, so it
    // runs once, and a request it makes itself can store a new listener without losing it.
    if (const Listener<bool> onLoaded = std::exchange(_onLoaded, nullptr)) onLoaded(loaded);
}

void PhotoModeBackgroundManager::ResetBackground() {
    OnResetBackground();
    if (const Ref<Transform> root = _photomodeSystem.Get3DBackgroundRoot()) root->GetObject().DestroyChildren();
}

PhotomodeBackgroundItem* PhotoModeBackgroundManager::GetPreviousSelectedOrDefaultItem() const {
    if (_prevSelectedItem != nullptr && _prevSelectedItem->CanBeReapplied()) return _prevSelectedItem;
    // Null when no default background has been loaded, so callers have to check.
    return _defaultBackground;
}

void PhotoModeBackgroundManager::ToggleInteraction(bool active) {
    // Switching on takes effect only for a selected item that can be adjusted; switching off goes
    // through regardless.
    OnToggleInteraction(active && _selectedItem != nullptr && _selectedItem->GetIsInteractable());
}

std::string PhotoModeBackgroundManager::GetAnalyticsKey() const {
    // The key is empty until something is selected.
    return _selectedItem != nullptr ? _selectedItem->GetAnalyticsKey() : std::string();
}

}  // namespace Brantel::Vovezur
