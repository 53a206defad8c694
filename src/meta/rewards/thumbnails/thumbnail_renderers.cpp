/*
 * Turns a reward item into a picture, a caption and a tooltip. SetData() stores the item and runs
 * the subclass's Refresh(), which looks up or requests the picture and hands the caption over as a
 * function through SetCaption(). A tap goes from the button to HandleTap(), which builds the
 * tooltip from the virtual text and key getters and keeps its id for Clear(). The button is
 * listened to from enabling until disabling or Clear(), whichever comes first.
 */
#include "meta/rewards/thumbnails/thumbnail_renderers.h"

#include <fmt/core.h>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/currency_image.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

namespace {

/// Fills the one hole of a caption's format.
std::string FormatCaption(const std::string& format, const std::string& value) {
    // Only the first "{0}" is filled, and the 3 skipped is its length: "x{0}!" with "25" has its
    // hole at 1 and gives "x" + "25" + "!". A format without a hole is returned as it is, and the
    // value is dropped.
    const std::size_t hole = format.find("{0}");
    if (hole == std::string::npos) return format;
    return format.substr(0, hole) + value + format.substr(hole + 3);
}

}  // namespace

// The button, the anchor and the text may each be left unset, so code that uses them has to check
// first, as the methods below do.
DESCRIBE(BaseThumbnailRenderer) {
    FIELD(_button, OptionalReference());
    FIELD(_tooltipAnchor, OptionalReference());
    FIELD(_showTooltip);
    FIELD(_format);
    FIELD(_text, OptionalReference());
    FIELD(_showText);
}

DESCRIBE(CharacterThumbnailRenderer) {
    FIELD(_loader);
    FIELD(_rawImage);
}

DESCRIBE(LootBoxThumbnailRenderer) {
    FIELD(_iconImage);
}

DESCRIBE(CurrencyThumbnailRenderer) {
    FIELD(_image);
}

DESCRIBE(PowerUpThumbnailRenderer) {
    FIELD(_imageLoader);
}

DESCRIBE(ScoreMultiplierThumbnailRenderer) {
    FIELD(_imageLoader);
}

void BaseThumbnailRenderer::SetData(Shared<RewardItemData> data) {
    _data = std::move(data);
    Refresh();
}

// Without an item the text is empty. The character renderer overrides this, and HandleTap() picks
// up the override.
std::string BaseThumbnailRenderer::GetLocalizedTooltipText() const {
    return _data ? LocalizationHelper::GetRewardName(*_data, /*showAmount=*/true) : std::string();
}

// Clear() takes these listeners off as well, and only the next enabling puts them back.
void BaseThumbnailRenderer::OnEnabled() {
    if (!_button) return;
    _button->OnPressedStarted.Add(this, &BaseThumbnailRenderer::HandlePressStarted);
    _button->OnClick.Add(this, &BaseThumbnailRenderer::HandleTap);
}

void BaseThumbnailRenderer::OnDisabled() {
    StopListening();
}

void BaseThumbnailRenderer::StopListening() {
    if (!_button) return;
    _button->OnPressedStarted.RemoveAll(this);
    _button->OnClick.RemoveAll(this);
}

void BaseThumbnailRenderer::HandleTap() {
    if (!_showTooltip) return;
    auto tooltip = MakeShared<GenericTooltipData>();
    tooltip->Id = GetTooltipKey();
    // The text is made once, at the tap, and the tooltip's function holds that string rather than
    // the renderer.
    tooltip->LocalizedText = [text = GetLocalizedTooltipText()] { return text; };
    tooltip->Anchor = TooltipArrowAnchor::TopCenter;
    // Without an anchor of its own the tooltip points at the renderer's object.
    const Ref<SceneObject> anchor = _tooltipAnchor ? _tooltipAnchor : Ref<SceneObject>(&GetObject());
    _tooltipInstanceID =
        AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, anchor, tooltip);
    // A tap that shows a tooltip raises the event a second time, after the press that began it, so
    // handlers must bear being called twice.
    OnPressedStarted();
}

void BaseThumbnailRenderer::Clear() {
    StopListening();
    // Clear() also runs on destruction, when the app managers may already be gone, hence the
    // check. Resetting the id afterwards lets a second Clear() pass without hiding anything.
    if (_tooltipInstanceID && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceID);
    _tooltipInstanceID.reset();
}

void BaseThumbnailRenderer::SetCaption(std::function<std::string()> value) {
    if (!_text) return;
    // The format is copied into the function, while the value is asked for again each time the
    // text is formatted. Whatever the value function captures must therefore live as long as the
    // text may use it.
    _text->SetText([format = _format, value = std::move(value)] { return FormatCaption(format, value()); });
}

void BaseThumbnailRenderer::SetCaptionShown(bool shown) {
    if (_text) _text->GetObject().SetActive(shown);
}

void CharacterThumbnailRenderer::Refresh() {
    if (!_data) return;
    if (_identifier == CharacterOutfitIdentifier::None()) _identifier = CharacterOutfitIdentifier::FromID(_data->ID);
    const Shared<CharacterDataCollection> characters = GameDataManager::Instance().Characters();
    const Shared<OutfitData> outfit =
        characters ? characters->GetOutfit(_identifier.Character, _identifier.Outfit) : nullptr;
    if (outfit) {
        const ThumbnailPreset& preset = outfit->ThumbnailPreset;
        // A preset without a positive width and height is passed over, and the image keeps the
        // rectangle it had.
        if (preset.W > 0 && preset.H > 0) _rawImage->SetUvRect({preset.X, preset.Y, preset.W, preset.H});
    }
    // Character and outfit are joined with an underscore before the suffix, so "a" and "b" ask for
    // "a_b_preview_big".
    _loader->Request(fmt::format("{}_{}{}", _identifier.Character, _identifier.Outfit, kPreviewSuffix));
    SetCaptionShown(_showText);
    if (_showText) SetCaption([this] { return GetLocalizedTooltipText(); });
}

std::string CharacterThumbnailRenderer::GetLocalizedTooltipText() const {
    const std::string name = LocalizationHelper::GetCharacterName(_identifier.Character);
    if (_identifier.IsDefault()) return name;
    return fmt::format("{}<br>{}", name, LocalizationHelper::GetOutfitName(_identifier.Character, _identifier.Outfit));
}

std::string CharacterThumbnailRenderer::GetTooltipKey() const {
    return _data ? LocalizationHelper::GetKeyFromIdentifier(CharacterOutfitIdentifier::FromID(_data->ID))
                 : std::string();
}

void LootBoxThumbnailRenderer::Refresh() {
    if (!_data) return;
    const Shared<LootBoxDataCollection> boxes = GameDataManager::Instance().LootBoxes();
    _lootBoxData = boxes ? boxes->GetLootBoxData(_data->ID) : nullptr;
    const Ref<UIItemVisualsSystem> visuals = GetSystem<UIItemVisualsSystem>();
    // An unknown box or a missing visuals system sets a null sprite, so the icon of an earlier
    // item does not stay on the tile.
    _iconImage->SetSprite(_lootBoxData && visuals ? visuals->GetLootBoxIcon(_lootBoxData->VisualId) : nullptr);
    SetCaptionShown(_showText);
    if (_showText) {
        // Captures the untranslated name, so each formatting translates it afresh. An unknown box
        // passes on an empty name.
        SetCaption([name = _lootBoxData ? _lootBoxData->Name : std::string()] { return Translate(name); });
    }
}

std::string LootBoxThumbnailRenderer::GetTooltipKey() const {
    return _lootBoxData ? _lootBoxData->Name : std::string();
}

void CurrencyThumbnailRenderer::Refresh() {
    if (!_data) return;
    _image->SetCurrencyAsPack(_data->GetCurrencyType(), _data->Value);
    // A currency's amount is its whole caption, so it is always shown.
    SetCaption([value = _data->Value] { return LocalizationExtensions::ToFormattedNumber(value); });
}

void PowerUpThumbnailRenderer::Refresh() {
    if (!_data) return;
    _imageLoader->Request(_data->ID);
    SetCaptionShown(_showText);
    if (_showText) {
        // The caption leaves the amount out, while the tooltip of the same item includes it.
        SetCaption([data = _data] { return LocalizationHelper::GetRewardName(*data, /*showAmount=*/false); });
    }
}

void ScoreMultiplierThumbnailRenderer::Refresh() {
    if (!_data) return;
    _imageLoader->Request(kAssetId);
    SetCaptionShown(_showText);
    if (_showText) {
        // The sprite is the same for every item, so the caption alone tells multipliers apart. The
        // number is written in plain digits: 1500 gives "1500".
        SetCaption([value = _data->Value] { return std::to_string(value); });
    }
}

}  // namespace Brantel::Vovezur
