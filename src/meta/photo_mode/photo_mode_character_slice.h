#pragma once

#include <string>
#include <vector>

#include "ui/navigation/slice.h"

namespace Brantel {
class SceneObject;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RichTextLocalized;
class SimpleButton;
struct PhotoModeCharacterUpdatedStateInfo;

/// One outfit usable in photo mode, in the character view's list.
struct SelectableCharacterEntry {
    std::string Name;
    std::string OutfitName;
    std::string Id;
    std::string Outfit;

    /// By name, then by outfit name, in the invariant culture's order.
    bool operator<(const SelectableCharacterEntry& other) const;
};

/// Steps through the outfits that photo mode can pose; each step loads it on the courier, and closing keeps the last
/// one that loaded.
class PhotoModeCharacterSlice final : public Slice {
public:
    bool TryCustomBackButtonHandling() override;
    const std::vector<SelectableCharacterEntry>& Entries() const { return _useableCharacters; }
    int CurrentIndex() const { return _currentIndex; }
    bool Loaded() const { return _loaded; }

    /// The outfits offered: those owned of characters that photo mode has, then the default photo couriers, sorted.
    static std::vector<SelectableCharacterEntry> UsableCharacters();
    /// Appends every owned outfit of each owned character that photo mode has, in the order they are stored.
    static void AddOwnedCharactersToUsable(std::vector<SelectableCharacterEntry>& entries);
    /// Appends the "default" outfit of each default photo courier that the list does not hold yet.
    static void AddDefaultCharacters(std::vector<SelectableCharacterEntry>& entries);
    /// By name, then by outfit name.
    static void SortByName(std::vector<SelectableCharacterEntry>& entries);

private:
    DESCRIBED(PhotoModeCharacterSlice);

    void OnPrepare() override;
    void PrepareHide() override;
    void OnPrevClick();
    void OnNextClick();
    void OnExit();
    void LoadSuccess();
    void LoadError();
    void UpdateVisuals();
    void ApplyUpdate();

    Ref<SimpleButton> _prevButton;
    Ref<SimpleButton> _nextButton;
    Ref<SimpleButton> _closeButton;
    Ref<SimpleButton> _closeArea;
    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _subtitle;
    Ref<SceneObject> _loadingError;
    Ref<SceneObject> _loading;
    bool _loaded = false;
    int _currentIndex = 0;
    std::vector<SelectableCharacterEntry> _useableCharacters;
    Shared<PhotoModeCharacterUpdatedStateInfo> _info;
};

}  // namespace Brantel::Vovezur
